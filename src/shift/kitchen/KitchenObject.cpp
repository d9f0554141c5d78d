/*
 * Gives kitchen things their shared behaviour: unlocking, the tap bounce, hiding hints and passing
 * on upgrade levels. Whether a thing is unlocked, and whether its sparkle has been seen, is kept
 * in the economy's stored values under keys built from the object's name, so renaming an object
 * makes it look up different values.
 */
#include "shift/kitchen/KitchenObject.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "shift/Table.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {

void KitchenObject::describe(Schema<KitchenObject>& schema) {
    schema.link("table", &KitchenObject::table)
        .field("byDefaultUnlock", &KitchenObject::byDefaultUnlock)
        .field("unlockParticles", &KitchenObject::unlockParticles);
}

// An object named "Oven" reads its status under a key ending in "Oven" and its sparkle flag under
// one ending in "OvenParticles". The flag is set before the sparkle shows, so later calls skip it.
// Objects unlocked by default sparkle once too.
void KitchenObject::DoActiveItems() {
    const std::string statusKey = unlockItemsStatus + name();
    const bool isUnlocked = byDefaultUnlock || economy().getPreffrenceValue(statusKey) != 0;
    if (isUnlocked && economy().getPreffrenceValue(statusKey + "Particles") == 0) {
        economy().setPreffrenceValue(statusKey + "Particles", 1);
        if (unlockParticles)
            unlockParticles->show();
        sounds().upgradeItemSound();
    }
    setActive(isUnlocked);
}

bool KitchenObject::isAnyOf(const TypeNames& names) const {
    return std::ranges::any_of(names, [this](Key name) { return isA(name); });
}

int KitchenObject::levelsWon() const {
    return table->levelsWon();
}

void KitchenObject::playClickClip() {
    if (const auto animator = get<Animator>())
        animator->play("Click Item");
}

// Under onFirstTap, the first call finds HastutorialRun false, sets it and goes on to hide the
// hint; later calls stop there. The flag stays untouched under the other rules, because the rule
// is compared first.
void KitchenObject::hideHint(HintOff rule) {
    if (rule.when == HintOff::never)
        return;
    if (rule.when == HintOff::onFirstTap && std::exchange(HastutorialRun, true))
        return;
    if (rule.when == HintOff::afterStep && !hasBeenShown(rule.step))
        return;
    Tutorial::offTutorial();
}

void KitchenObject::showUpgradeLevel(int level) {
    for (const auto& look : getAllInChildren<UpgradeLook>())
        look->showLevel(level);
    if (const auto stand = parent() ? parent()->get<UpgradeLook>() : nullptr)
        stand->showLevel(level);
}

void setAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& object : objects)
        object->setActive(active);
}

} // namespace marvoni
