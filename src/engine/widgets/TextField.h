// A box to type in, in UTF-8, with a caret and pasting.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Pointer.h"

namespace marvoni {

class Text;

class TextField : public Component, public FocusHandler {
public:
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    /// In characters.
    int limit = 200;
    bool multiline = false;
    bool interactable = true;

    const std::string& text() const { return typed; }
    /// It had to drop something that did not fit, typed, pasted or set, and is still full: the player has not since
    /// made room by rubbing anything out.
    bool wasCut() const { return cut; }
    void setText(const std::string& text);

    void onCreate() override { refresh(); }
    void onDisable() override { onFocus(false); }
    void onTap() override {}
    void onFocus(bool gained) override;
    void onTyped(const std::string& text) override;
    void onKey(EditKey key) override;
    static void describe(Schema<TextField>& schema);

private:
    void insert(const std::string& text);
    void refresh();

    std::string typed;
    std::size_t caret = 0;
    bool hasFocus = false;
    bool cut = false;
};

} // namespace marvoni
