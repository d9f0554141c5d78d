// How every dialog of the game opens and closes. A dialog is an object whose parent is its dark overlay, and it takes
// one answer per opening: from the moment it starts to close, its buttons are out of reach.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

/// A dialog swells to `peak`, then goes to `rest`.
struct Pop {
    float peak = 1.2f;
    float secondsUp = 0.2f;
    float rest = 1;
    float secondsDown = 0.2f;
};

/// A target screen that makes way for another dialog.
inline constexpr Pop stepAside{1.2f, 0.2f, 1.2f, 0};
/// The closing of the maps' dialogs.
inline constexpr Pop shrinkAway{1.2f, 0.2f, 0.3f, 0.2f};

/// Shows the dialog on its overlay. `opened` is called when it has settled, unless it is closed before that.
void openDialog(Ref<Object> dialog, Pop pop = {}, std::function<void()> opened = {});
/// Hides the dialog after its animation, and the overlay too unless another dialog stands on it. Answers false, and
/// does nothing, when the dialog is not open.
bool closeDialog(Ref<Object> dialog, Pop pop = {}, std::function<void()> closed = {});
/// Shown, and not yet answered.
bool isDialogOpen(Ref<Object> dialog);
/// Whether some dialog is on the screen, one that is closing included.
bool isAnyDialogShown();
/// Whether some dialog is on the screen and not yet answered.
bool isAnyDialogOpen();

/// What a dialog remembers between opening and closing. It is added to the object at its first opening.
class Dialog : public Component {
public:
    void open(Pop pop, std::function<void()> opened);
    void close(Pop pop, std::function<void()> closed);
    bool isOpen() const { return isShown() && !(shield && shield->isActive()); }

private:
    void raiseShield();
    void leaveOverlay();

    Ref<Object> shield;
};

} // namespace marvoni
