// Shows one of several options; a tap unfolds them all to choose from.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Pointer.h"

namespace marvoni {

class Text;

class DropDown : public Component, public FocusHandler {
public:
    std::vector<std::string> options;
    Ref<Text> label;
    /// A hidden child, usually with a ListLayout, that is shown while choosing.
    Ref<Object> list;
    /// A hidden child of the list with a Button and a Text, copied for each option.
    Ref<Object> item;

    int value() const { return chosen; }
    void setValue(int index);
    const std::string& selectedText() const { return options.at(chosen); }

    void onCreate() override;
    void onTap() override;
    void onFocus(bool gained) override;
    static void describe(Schema<DropDown>& schema);

private:
    int chosen = 0;
};

} // namespace marvoni
