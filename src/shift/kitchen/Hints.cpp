#include "shift/kitchen/Hints.h"

#include "core/GameEconomy.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

bool sendHint(const Hints& hints) {
    for (const Hint& hint : hints) {
        if (hint.level != Hint::anyLevel && hint.level != economy().levelNumber)
            continue;
        if (!hint.onlyAfter.empty() && economy().getPreffrenceValue(hint.onlyAfter) != 1)
            continue;
        Tutorial::sendIDForTutorial(hint.id);
        return true;
    }
    return false;
}

} // namespace marvoni
