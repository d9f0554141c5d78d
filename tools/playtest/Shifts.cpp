#include "playtest/Shifts.h"

#include "core/GameEconomy.h"
#include "levels/LevelPlan.h"
#include "playtest/Cards.h"
#include "shift/Table.h"
#include "shift/cards/UpgradeItems.h"

#include <algorithm>

namespace marvoni {
namespace {

void selectProgression(SavedValues& save, bool isEvent) {
    save.setString(isEventSelected, isEvent ? eventSelectedYes : eventSelectedNo);
    if (isEvent)
        save.setString(selectedEventName, event1Name);
}

std::string progressKey(bool isEvent) {
    return isEvent ? GameConstants::levelNumber + event1Name : GameConstants::levelNumber.str();
}

} // namespace

Ref<Table> openShift(Player& player, ShiftId shift, const std::function<void(LevelDefinition&)>& change) {
    const LevelPlan& plan = planOfLevel(shift.isEvent, shift.level);
    if (!player.isRunning())
        player.bootServices();
    SavedValues& save = player.save();
    selectProgression(save, shift.isEvent);
    const auto progress = progressKey(shift.isEvent);
    save.setInt(progress, std::max(save.getInt(progress), shift.level - 1));
    for (const Unlock& unlock : plan.unlocks) {
        for (const auto& item : unlock.level < shift.level ? unlock.items : std::vector<std::string>()) {
            save.setInt(unlockItemsStatus + item, 1);
            save.setInt(unlockItemsStatus + item + "Particles", 1);
        }
    }

    shift.isEvent ? economy().loadEvent1Data() : economy().loadGameData();
    if (!economy().initializeData(shift.level, shift.job))
        throw std::runtime_error("the level files hold no such job");
    if (change)
        change(economy());
    save.setInt(selectedLevelNumber, shift.level);
    save.setInt(selectedSubLevelNumber, shift.job);
    save.setString(activeSceneName, plan.sceneName());
    player.open(plan.sceneName());
    return findFirst<Table>();
}

void upgradeEverything(Player& player, int restaurant, int upgradeLevel) {
    const LevelPlan& plan = planOfRestaurant(restaurant);
    SavedValues& save = player.save();
    selectProgression(save, plan.isEvent);
    // The cards open by progress, which is lent for the moment.
    const auto progress = progressKey(plan.isEvent);
    const int levelsDone = save.getInt(progress);
    save.setInt(progress, plan.last);
    const CardTable cards(player, restaurant);
    for (int step = 1; step <= upgradeLevel; ++step)
        for (const auto card : cards.all())
            if (card->isUnlocked && !card->isUpgradedComplete && card->unlockedNumber == step)
                cards.apply(card);
    save.setInt(progress, levelsDone);
}

} // namespace marvoni
