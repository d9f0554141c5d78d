#include "shift/kitchen/Hints.h"

#include "core/GameEconomy.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

bool isDue(const Hint& hint) {
    if (hint.level != Hint::anyLevel && hint.level != economy().levelNumber)
        return false;
    return hint.onlyAfter.empty() || economy().getPreffrenceValue(hint.onlyAfter) == 1;
}

bool sendHint(const Hints& hints, Ref<Component> dish) {
    for (const Hint& hint : hints) {
        if (!isDue(hint))
            continue;
        Tutorial::sendIDForTutorial(hint.id, dish);
        return true;
    }
    return false;
}

} // namespace marvoni
