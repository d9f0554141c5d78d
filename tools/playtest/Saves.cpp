/*
 * Builds a player's state straight in the save, with no level played. writeSave boots the
 * services, writes progress and keys for the main levels and then the event's, unlocks items, and
 * last sets the counters. One list of stock counters serves both the filling and the list of
 * possessions, so a counter added to it reaches both.
 */
#include "playtest/Saves.h"

#include "core/Counters.h"
#include "core/GameConstants.h"
#include "meta/Progress.h"
#include "playtest/Shifts.h"

namespace marvoni {
namespace {

constexpr Counter stocks[] = {SET_GET_TOTAL_CUPCAKE_OF_GAME,    SET_GET_TOTAL_CANDIES_OF_GAME,
                              SET_GET_TOTAL_BOOST_NO_BURN,      SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER,
                              SET_GET_TOTAL_BOOST_DOUBLE_COINS, SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
                              SET_GET_TOTAL_BOOST_INSTANT_COOK, SET_GET_TOTAL_EXTRA_CUSTOMER,
                              SET_GET_TOTAL_EXTRA_TIME_SECONDS, SET_GET_TOTAL_SECOND_CHANCE};

void writeProgress(SavedValues& save, const std::string& event, int levelsDone) {
    const Progress progress = event.empty() ? Progress::ofMainLevels() : Progress::ofEvent(event);
    save.setInt(levelNumber + event, levelsDone);
    for (int level = 1; level <= levelsDone; ++level) {
        // The remainder takes 1, 2, 0 and 0 jobs off in turn, so levels 1 to 4 differ and level 5
        // starts again like level 1.
        save.setInt(levelNumber + event + (subLevels + level), Progress::jobsPerLevel - level % 4 % 3);
        progress.markKeyWon(level);
        progress.creditKey(level);
        // A gift box has the number of the first level in it.
        progress.markGiftOpened(level);
    }
}

} // namespace

void writeSave(Player& player, const SavedGame& game) {
    player.bootServices();
    SavedValues& save = player.save();
    save.setInt("HasAgreedWithPrivacy", 1);
    writeProgress(save, "", game.mainLevels);
    writeProgress(save, event1Name, game.eventLevels);
    // The limit is exclusive, hence the one added: with 4 levels done, 5 is passed and the items
    // of level 4 are still unlocked.
    unlockItemsBefore(player, false, game.mainLevels + 1);
    unlockItemsBefore(player, true, game.eventLevels + 1);
    save.setInt(levelNumber_MG, game.truckLevels);
    save.setString(selectedEventName, event1Name);
    save.setString(isEventSelected, game.isInEvent ? eventSelectedYes : eventSelectedNo);
    save.setInt(totalEnergy, game.energy);
    save.setInt(totalCoins, game.coins);
    save.setInt(totalGems, game.gems);
    for (const Counter& stock : stocks)
        save.setInt(stock.key, game.stock);
}

std::vector<std::string> possessions() {
    std::vector<std::string> keys{totalCoins, totalGems, totalEnergy, keyValue};
    for (const Counter& stock : stocks)
        keys.push_back(stock.key);
    return keys;
}

} // namespace marvoni
