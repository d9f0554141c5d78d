/*
 * Prepares the save and the level data, then opens the shift's scene. openShift is the common
 * path: openOrder and openBusiestShift pass it a function that alters the job between loading and
 * opening. Progress, unlocked items and upgrades have to be in the save before the scene opens,
 * and both the main levels and the event keep their progress under a key of their own.
 */
#include "playtest/Shifts.h"

#include "core/GameEconomy.h"
#include "levels/LevelPlan.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Cards.h"
#include "playtest/cook/Cook.h"
#include "shift/Table.h"
#include "shift/cards/UpgradeItems.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/OrderServingScript.h"

#include <algorithm>

namespace marvoni {
namespace {

// The event's name is left alone when the main levels are chosen.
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
    // Progress is never lowered: for level 5, a saved 2 becomes 4, but a saved 12 stays.
    save.setInt(progress, std::max(save.getInt(progress), shift.level - 1));
    unlockItemsBefore(player, shift.isEvent, shift.level);

    shift.isEvent ? economy().loadEvent1Data() : economy().loadGameData();
    if (!economy().initializeData(shift.level, shift.job))
        throw std::runtime_error("the level files hold no such job");
    // After initializeData, which would otherwise overwrite the change, and before the scene opens
    // on the data.
    if (change)
        change(economy());
    save.setInt(selectedLevelNumber, shift.level);
    save.setInt(selectedSubLevelNumber, shift.job);
    save.setString(activeSceneName, plan.sceneName());
    player.open(plan.sceneName());
    return findFirst<Table>();
}

Ref<Table> openOrder(Player& player, int restaurant, const std::string& dish) {
    constexpr int endlessPatience = 3000;
    const LevelPlan& plan = planOfRestaurant(restaurant);
    return openShift(player, {plan.last, 1, plan.isEvent}, [&](LevelDefinition& shift) {
        // The whole definition is replaced, so whatever isn't named here falls back to its
        // default. Restaurants count from 1 and gpNumber from 0, so restaurant 3 gives 2.
        shift = {.levelNumber = plan.last,
                 .targetDishes = 1,
                 .targetCustomerTime = endlessPatience,
                 .totalCustomerOfLevel = 1,
                 .gpNumber = restaurant - 1,
                 .levelDataList = {{dish}}};
    });
}

Ref<Table> openBusiestShift(Player& player, int restaurant) {
    constexpr float secondsUntilAllSeated = 27;
    const LevelPlan& plan = planOfRestaurant(restaurant);
    // Upgrades come before the opening so that the shift starts with them.
    upgradeEverything(player, restaurant);
    const auto table = openShift(player, {plan.last, 3, plan.isEvent}, [](LevelDefinition& shift) {
        shift.sideTarget = SideTarget::none;
        // The customers with the most dishes come first, and those with equally many keep their
        // order.
        std::ranges::stable_sort(shift.levelDataList, std::greater(), [](const auto& orders) { return orders.size(); });
    });
    player.wait(secondsUntilAllSeated);
    // Everything is started, and nothing handed over.
    const auto cook = cookFor(table);
    playShift(
        player,
        [&] {
            const auto target = cook->nextTap();
            const auto dish = target ? target->get<OrderServingScript>() : nullptr;
            // The cook has already noted a withheld dish as tapped, so for a short rest it passes
            // over that dish and picks other work.
            return dish && dish->isReadyToServe() ? nullptr : target;
        },
        9);
    for (const auto item : player.find<CookingItem>()) {
        // Up to two portions of each supply that isn't on a stove. The item is checked before each
        // tap, since the game runs on in between and it may be gone.
        for (int portion = 0; portion < 2 && item && !item->occupiesStove && Player::canTap(item); ++portion) {
            player.tap(item);
            player.wait(secondsBetweenTaps);
        }
    }
    return table;
}

// Only adds: flags of later levels that are already set stay set. For level 5, the unlocks of
// levels 1 to 4 count, and plans of the other progression give an empty list.
void unlockItemsBefore(Player& player, bool isEvent, int level) {
    for (const LevelPlan& plan : levelPlans()) {
        for (const Unlock& unlock : plan.unlocks) {
            for (const auto& item :
                 plan.isEvent == isEvent && unlock.level < level ? unlock.items : std::vector<std::string>()) {
                player.save().setInt(unlockItemsStatus + item, 1);
                player.save().setInt(unlockItemsStatus + item + "Particles", 1);
            }
        }
    }
}

void upgradeEverything(Player& player, int restaurant, int upgradeLevel, std::optional<int> levelsDone) {
    const LevelPlan& plan = planOfRestaurant(restaurant);
    SavedValues& save = player.save();
    selectProgression(save, plan.isEvent);
    // The cards open by progress, which is lent for the moment.
    const auto progress = progressKey(plan.isEvent);
    const int realProgress = save.getInt(progress);
    save.setInt(progress, levelsDone.value_or(plan.last));
    // Built after the progress is lent, so that the cards see it.
    const CardTable cards(player, restaurant);
    // Goes through the cards one upgrade step at a time. A card that already stands beyond a step
    // is passed over, so nothing is applied twice.
    for (int step = 1; step <= upgradeLevel; ++step)
        for (const auto card : cards.all())
            if (card->isUnlocked && !card->isUpgradedComplete && card->unlockedNumber == step)
                cards.apply(card);
    // The progress goes back to what it was, but the choice between main levels and event stays as
    // set above.
    save.setInt(progress, realProgress);
}

} // namespace marvoni
