/*
 * Flies a thrown item to the bin, shrinking on the way.
 */
#include "shift/kitchen/Dustbin.h"

#include "engine/effects/Animator.h"
#include "shift/kitchen/Food.h"

namespace marvoni {

namespace {
constexpr float flightTime = 0.3f;
}

void Dustbin::trashItem(Ref<Food> item) {
    item->takeOff();
    scaleTo(item, 0.5f, flightTime);
    moveTo(item, position(), flightTime).then([this, item] {
        // Called only on landing, so the item itself decides whether it is destroyed or comes
        // back.
        item->onServingAction();
        if (const auto animator = get<Animator>())
            animator->play();
    });
}

} // namespace marvoni
