// Saves that no play could have produced. The game must take them through every screen without a fault, and play on.
#include "core/GameEconomy.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "meta/Progress.h"
#include "meta/map/Level.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Cards.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Traveller.h"
#include "playtest/TruckShifts.h"
#include "services/store/Shop.h"
#include "shift/cards/UpgradeItems.h"
#include "shift/screens/Dialog.h"

#include <climits>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace marvoni {
namespace {

struct Damage {
    // Names the test through the generator at the end, so it must be unique and made of letters
    // and digits.
    std::string name;
    /// What the values become, and which of them, in SQL.
    std::string value;
    std::string where;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Has to stay a single IN term: otherNumbers puts NOT in front of it, and NOT would bind only to
// the first part of an OR.
const std::string progress = "key IN ('LevelNumber', 'LevelNumberEVENT_1', 'levelNumber_MG')";
const std::string levels = progress + " OR key LIKE '%SubLevels%' OR key LIKE 'selected%Number'";
const std::string upgrades = "key GLOB '*UPGRADE*' OR key GLOB 'UNLOCK_*'";
const std::string otherNumbers = "typeof(value) = 'integer' AND key != 'KeyValueOfResturent' AND NOT " + progress;
// LIKE ignores the case of ASCII letters in SQLite, so keys that begin with Is are left out too.
const std::string amounts = otherNumbers + " AND key NOT LIKE 'is%'";

// clang-format off
const Damage damages[] = {
    {"LevelMinusOne",    "-1",          levels},
    {"Level9999",        "9999",        levels},
    {"UpgradeLevel7",    "7",           upgrades},
    {"GarbledMoments",   "'12:o5 \xff'", "key LIKE '%MiliSeconds%' AND typeof(value) = 'text'"},
    {"FarMoments",       "'9223372036854775807'", "typeof(value) = 'text'"},
    {"WrongKinds",       "CASE typeof(value) WHEN 'text' THEN 7 ELSE 2.5 END", "true"},
    {"LargestAmounts",   "2147483647",  amounts},
    {"SmallestAmounts",  "-2147483648", amounts},
    {"LargestOfAll",     "2147483647",  "typeof(value) = 'integer'"},
};
// clang-format on

class WildSave : public testing::TestWithParam<Damage> {
protected:
    // setLogSink hands back the sink it replaces, and the destructor reinstates that one for the
    // tests that follow.
    WildSave() : earlierSink(setLogSink([](LogLevel, const std::string&) {})) {}
    ~WildSave() override { setLogSink(earlierSink); }

    // The player of playForAWhile is gone before the file is edited, and the next one is created
    // only afterwards, so no player is open while the values change. The damage is pasted in as
    // SQL: -1 writes an integer, a quoted value writes text, and a CASE can choose by the old type
    // of each row.
    void SetUp() override {
        playForAWhile();
        sqlite3* file = nullptr;
        sqlite3_open((home / "save.db").c_str(), &file);
        const std::string sql = "UPDATE saved SET value = " + GetParam().value + " WHERE " + GetParam().where;
        EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
        // An UPDATE that matches no row also returns SQLITE_OK, so a damage whose keys had been
        // renamed would otherwise test an intact save.
        EXPECT_GT(sqlite3_changes(file), 0);
        sqlite3_close(file);
        player.emplace(PlayerOptions{.dataDirectory = home.path()});
        traveller.emplace(*player);
    }

    /// So that the save holds a value of every sort.
    void playForAWhile() {
        Player earlier({.dataDirectory = home.path()});
        writeSave(earlier,
                  {.mainLevels = 14, .eventLevels = 3, .truckLevels = 3, .coins = 900, .gems = 90, .stock = 2});
        unlockItemsBefore(earlier, false, 15);
        for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant)
            upgradeEverything(earlier, restaurant, 1);
        // The damage can change only rows that exist, so these keys are written once to give it
        // something to hit.
        SavedValues& save = earlier.save();
        for (const Key count : {Key("chat_number"), Key("Good Day!"), adsCounter, dialogueCounter, deliveryOfCupCakes,
                                numberOFDeliveryOfCupCakes, selectedLevelNumber, firstTimeGiveAssets, totalEnergy})
            save.setInt(count, 1);
        save.setInt(GameConstants::levelNumber + (subLevels + 15), 1);
        save.setString(isEventSelected, eventSelectedNo);
        earlier.open(mapScenes[0].name);
        Traveller(earlier).press("Wheel dialog/Spin");
        earlier.wait(1);
    }

    int coins() { return player->save().getInt(totalCoins); }

    void visitMenu() {
        player->boot();
        traveller->press("Open shop");
        const int before = coins();
        findFirst<Shop>()->buyBundle("com.tarvello.marvoni.supermegapack");
        traveller->press("Confirm");
        player->wait(1);
        // A balance already at INT_MAX cannot rise, so staying there counts as a success.
        EXPECT_TRUE(coins() > before || coins() == INT_MAX) << "a purchase took " << before << " to " << coins();
        for (const char* button : {"Close shop", "Settings", "Open help", "Contact", "Close feedback", "Play"})
            traveller->press(button);
        player->wait(5);
        player->back();
    }

    // The event flag is written before the services and the scene start, so both begin with the
    // flag that fits this map. The hour away and the wait after it let time-based values run on
    // the damaged save.
    void visitMap(const MapScene& map) {
        SCOPED_TRACE(map.name.str());
        player->save().setString(isEventSelected, map.isEvent ? eventSelectedYes : eventSelectedNo);
        player->bootServices();
        player->open(map.name);
        player->away(3600);
        player->wait(2);
    }

    /// From the first map, by taps alone.
    void upgradeAndPlayALevel() {
        // Long enough for any energy that is missing, and for a batch of cupcakes.
        player->away(24 * 3600);
        player->wait(2);
        if (player->object("Cupcake batch")->isShown())
            traveller->press("Cupcake batch");
        // playForAWhile saved 14 finished levels. If that count survived the damage, level 15 is
        // next; any other count means progress was altered, and level 1 is tried instead.
        const int level = Progress::ofMainLevels().levelsDone() == 14 ? 15 : 1;
        const auto button = player->object("Road/" + std::to_string(level));
        // With the job number already past the last job of level 1, the method ends here without
        // playing a shift.
        if (button->get<Level>()->subLevelNumbers > Progress::jobsPerLevel && level == 1)
            return;
        traveller->pressUntil(button, [&] { return isDialogOpen(player->object("Target screen")); });
        traveller->press("Target screen/Play");
        traveller->arriveAt("Table 1");
        // Read only after arriving at the table, so that nothing before the shift counts towards
        // its earnings.
        const int before = coins();
        const ShiftResult result = autoplay(*player);
        // A failed ASSERT leaves only this method; the calling test still goes on to the truck and
        // the restaurants.
        ASSERT_TRUE(result.won) << result.note;
        player->wait(5);
        EXPECT_TRUE(coins() > before || coins() == INT_MAX) << "a shift took " << before << " to " << coins();
    }

    void visitRestaurant(int restaurant) {
        SCOPED_TRACE(restaurant);
        const LevelPlan& plan = planOfRestaurant(restaurant);
        openShift(*player, {plan.last, 1, plan.isEvent});
        // Some progress is enough here, unlike in upgradeAndPlayALevel, which demands a win.
        EXPECT_GT(autoplay(*player).progress, 0);
        // Every card either offers a step or is complete, and what it offers can be had.
        const CardTable cards(*player, restaurant);
        for (const auto card : cards.all()) {
            // Locked and completed cards pass as they are; an unlocked, unfinished one must have
            // unlockedNumber above 0.
            EXPECT_TRUE(!card->isUnlocked || card->isUpgradedComplete || card->unlockedNumber > 0) << card->path();
            cards.apply(card);
        }
    }

    LogSink earlierSink;
    // Declared before player, so that the player is destroyed first and the directory outlives it.
    // The traveller works on the player and therefore comes last.
    TemporaryDirectory home;
    std::optional<Player> player;
    std::optional<Traveller> traveller;
};

TEST_P(WildSave, IsPlayedOnEverywhere) {
    visitMenu();
    // Runs backwards so that mapScenes[0] is the last map opened, which is where
    // upgradeAndPlayALevel begins.
    for (auto map = std::rbegin(mapScenes); map != std::rend(mapScenes); ++map)
        visitMap(*map);
    upgradeAndPlayALevel();

    player->open("MG Level Map");
    player->wait(2);
    EXPECT_TRUE(player->object("Road/1")->get<Button>()->isEnabled());
    openTruckShift(*player, 1);
    EXPECT_TRUE(autoplay(*player).won);
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant)
        visitRestaurant(restaurant);
}

// The empty first argument leaves out the prefix, giving names such as
// WildSave.IsPlayedOnEverywhere/Level9999.
INSTANTIATE_TEST_SUITE_P(, WildSave, testing::ValuesIn(damages), [](const auto& each) { return each.param.name; });

} // namespace
} // namespace marvoni
