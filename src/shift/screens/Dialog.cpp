/*
 * Opens and closes dialogs with a pulse, keeping each one's state in a `Dialog` component on the
 * object itself. A dialog counts as open while it is shown and its shield is down. Closing raises
 * the shield at once but hides the dialog only when the pulse ends, so in between it is shown and
 * no longer open.
 */
#include "shift/screens/Dialog.h"

#include "engine/Stage.h"
#include "engine/widgets/Image.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr float openingScale = 0.7f;

Ref<Dialog> stateOf(Ref<Object> dialog) {
    if (auto known = dialog->get<Dialog>())
        return known;
    return dialog->add<Dialog>();
}

} // namespace

void openDialog(Ref<Object> dialog, Pop pop, std::function<void()> opened) {
    stateOf(dialog)->open(pop, std::move(opened));
}

bool closeDialog(Ref<Object> dialog, Pop pop, std::function<void()> closed) {
    if (!isDialogOpen(dialog))
        return false;
    stateOf(dialog)->close(pop, std::move(closed));
    return true;
}

bool isDialogOpen(Ref<Object> dialog) {
    return dialog && stateOf(dialog)->isOpen();
}

bool isAnyDialogShown() {
    return std::ranges::any_of(findAll<Dialog>(), [](Ref<Dialog> dialog) { return dialog->isShown(); });
}

bool isAnyDialogOpen() {
    return std::ranges::any_of(findAll<Dialog>(), [](Ref<Dialog> dialog) { return dialog->isOpen(); });
}

void Dialog::open(Pop pop, std::function<void()> opened) {
    killAnimations(this);
    if (!isShown())
        setScale(openingScale);
    // A reopening may cut a close short, whose last steps would have lowered the shield.
    if (shield)
        shield->hide();
    parent()->show();
    show();
    pulse(this, pop.peak, pop.secondsUp, pop.rest, pop.secondsDown).then([opened] {
        if (opened)
            opened();
    });
}

void Dialog::close(Pop pop, std::function<void()> closed) {
    killAnimations(this);
    raiseShield();
    pulse(this, pop.peak, pop.secondsUp, pop.rest, pop.secondsDown).then([this, closed] {
        hide();
        setScale(1);
        shield->hide();
        // Comes after `hide`, or this dialog would count itself as one still standing on the
        // overlay.
        leaveOverlay();
        if (closed)
            closed();
    });
}

void Dialog::raiseShield() {
    if (!shield) {
        shield = Object::create("Shield", this);
        // Large enough to cover the screen when the dialog has shrunk: at the 0.3 of `shrinkAway`
        // it spans 4 * 0.3 = 1.2 screens.
        shield->size = screenSize * 4;
        shield->add<Image>()->takesTaps = true;
    }
    shield->moveToFront();
    shield->show();
}

void Dialog::leaveOverlay() {
    const bool isShared = std::ranges::any_of(
        parent()->children(), [](Ref<Object> sibling) { return sibling->isActive() && sibling->get<Dialog>(); });
    if (!isShared)
        parent()->hide();
}

} // namespace marvoni
