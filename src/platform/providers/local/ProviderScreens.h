// What the local providers borrow from the engine: a way to answer later, and screens of their own above the game's.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Text;

class LaterAnswers : public Component {
public:
    /// In real time, whatever happens to the scene meanwhile.
    static void give(float seconds, std::function<void()> answer);

private:
    Routine deliver(float seconds, std::function<void()> answer);
};

/// Builds "common/prefabs/providers/NAME.json" on top of everything, where it outlasts scene changes.
Ref<Object> showProviderScreen(const std::string& name);

/// Covers the game and holds it still until it is confirmed, dismissed (the back key does that too) or runs out.
class ProviderSheet : public Component {
public:
    Ref<Text> title;
    Ref<Text> detail;
    /// With a length it confirms itself after that long, and fills `progress` on the way.
    float seconds = 0;
    Ref<Image> progress;
    std::function<void(bool confirmed)> onClosed;

    void confirm() { close(true); }
    void dismiss() { close(false); }

    void onStart() override;
    bool onBackKey() override;
    static void describe(Schema<ProviderSheet>& schema);

private:
    void close(bool confirmed);
};

} // namespace marvoni
