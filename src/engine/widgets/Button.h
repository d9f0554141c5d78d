// Dips under the finger and, on a tap, does what the scene and the code have asked of it.
#pragma once

#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "engine/widgets/Pointer.h"

namespace marvoni {

class Button : public Component, public PressHandler {
public:
    Actions onClick;
    /// One that is not interactable still swallows its taps.
    bool interactable = true;
    /// How it is drawn while it is not interactable.
    float disabledOpacity = 0.6f;
    /// Its scale under the finger.
    float dip = 0.92f;

    /// Called after the scene's actions, for as long as `owner` lives. Clones do not inherit listeners.
    void addListener(Ref<Component> owner, std::function<void()> listener);

    void onTap() override;
    void onPress(bool down) override;
    void onDisable() override;
    void prepareToDraw() override;
    static void describe(Schema<Button>& schema);

private:
    struct Listener {
        Handle button;
        Ref<Component> owner;
        std::function<void()> call;
    };

    std::vector<Listener> listeners;
    bool isDown = false;
};

} // namespace marvoni
