/*
 * Picks the hint that fits the level and the saved tutorial progress, and sends it on to the
 * tutorial.
 */
#include "shift/kitchen/Hints.h"

#include "core/GameEconomy.h"
#include "tutorial/Chains.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {

bool isDue(const Hint& hint) {
    if (hint.level != Hint::anyLevel && hint.level != economy().levelNumber)
        return false;
    return hint.onlyAfter.empty() || economy().getPreffrenceValue(hint.onlyAfter) == 1;
}

bool sendHint(const Hints& hints, Ref<Component> dish) {
    // The first hint that is due wins, so one for a certain level must stand before one for any
    // level.
    for (const Hint& hint : hints) {
        if (!isDue(hint))
            continue;
        Tutorial::sendIDForTutorial(hint.id, dish);
        return true;
    }
    return false;
}

bool hasBeenShown(Key step) {
    const auto isShown = [](const std::string& key) { return economy().getPreffrenceValue(key) == 1; };
    // The plain key is tried first, then the steps of the current gpNumber that share it as their
    // stem.
    return isShown(step) || std::ranges::any_of(tutorialSteps(economy().gpNumber), [&](const TutorialStep& each) {
               return each.flag.stem == step && isShown(each.flag.key());
           });
}

} // namespace marvoni
