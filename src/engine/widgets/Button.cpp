/*
 * Turns presses and taps into the dip, the scene's actions and then the listeners added in code,
 * and changes the pose just before drawing to show its state.
 */
#include "engine/widgets/Button.h"

#include "engine/objects/Schema.h"

namespace marvoni {

void Button::describe(Schema<Button>& schema) {
    schema.field("onClick", &Button::onClick)
        .field("interactable", &Button::interactable)
        .field("disabledOpacity", &Button::disabledOpacity)
        .field("dip", &Button::dip);
}

void Button::addListener(Ref<Component> owner, std::function<void()> listener) {
    // The listener notes which button it was added to. A clone's copy of the list still names the
    // original, so `onTap` skips it there.
    listeners.push_back({handle(), owner, std::move(listener)});
}

void Button::onTap() {
    if (!interactable)
        return;
    onClick();
    // Loops over a copy, because a listener may add others to this button while it runs.
    for (const Listener& listener : std::vector(listeners))
        if (listener.button == handle() && listener.owner)
            listener.call();
}

void Button::onPress(bool down) {
    isDown = down;
}

void Button::onDisable() {
    // Otherwise a button disabled under the finger could come back still dipped.
    isDown = false;
}

void Button::prepareToDraw() {
    // Being not interactable wins over being pressed, so such a button fades but does not dip.
    if (!interactable)
        home->pose.opacity *= disabledOpacity;
    else if (isDown)
        home->pose.scale = home->pose.scale * dip;
}

} // namespace marvoni
