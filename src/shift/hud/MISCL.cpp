/*
 * Offers two small actions that the scene can call by name.
 */
#include "shift/hud/MISCL.h"

#include "core/SoundManager.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"

namespace marvoni {

void MISCL::describe(Schema<MISCL>& schema) {
    schema.action("ButtonPopSound", &MISCL::ButtonPopSound)
        .action("changeConditionOfCustomerToNormal", &MISCL::changeConditionOfCustomerToNormal);
}

void MISCL::ButtonPopSound() {
    sounds().levelButtonAppearSound();
}

void MISCL::changeConditionOfCustomerToNormal() {
    // Needs an Animator on the same object, and changes no customer's state itself.
    get<Animator>()->play();
}

} // namespace marvoni
