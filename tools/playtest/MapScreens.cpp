/*
 * Drives a running game from screen to screen and saves a picture at each stop. The order of the
 * passes matters: the menu pass ends by pressing Play, and the first-visit pass takes up the map
 * from there, both on the save as it was given. The later passes begin each stretch by quitting,
 * writing a save for a chosen progress and booting again. All of them share one player, one
 * traveller and a picture count, which becomes the result.
 */
#include "playtest/MapScreens.h"

#include "core/GameConstants.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "playtest/Traveller.h"

#include <fmt/core.h>

namespace marvoni {
namespace {

// An empty event means the main levels. Otherwise the event's name becomes part of each key, so
// that both kinds of progress lie side by side in one save.
void saveProgress(SavedValues& save, const std::string& event, int levelsDone) {
    save.setInt(levelNumber + event, levelsDone);
    int keys = 0;
    for (int level = 1; level <= levelsDone; ++level) {
        const std::string suffix = event + std::to_string(level);
        const Key won = event.empty() ? keyGot : eventLettersGot;
        // Every seventh level gets one job, other even levels two and other odd ones three: level
        // 7 gives 1, level 8 gives 2, level 9 gives 3.
        const int jobs = level % 7 == 0 ? 1 : 2 + level % 2;
        save.setInt(levelNumber + event + (subLevels + level), jobs);
        // A key is won only where there is more than one job, so seven finished levels give six
        // keys.
        save.setInt(won + suffix, jobs > 1);
        save.setInt(won + "isAdded of" + suffix, jobs > 1);
        keys += jobs > 1;
        // A gift box has the number of its first level.
        save.setInt((event.empty() ? giftOpenStatus : eventGiftOpenStatus) + suffix, 1);
    }
    // The total has to agree with the single keys marked in the loop.
    save.setInt((event.empty() ? keyValue : eventLettersValue) + event, keys);
}

class Photographer {
public:
    Photographer(Player& player, std::string directory)
        : player(player), traveller(player), directory(std::move(directory)) {}

    void shootMenu() {
        player.boot();
        shoot("menu-consent");
        traveller.waitFor("the menu", [&] { return bool(traveller.reachable("Play")); });
        visit({"Settings"}, "menu");
        visit({"Open help"}, "menu-about");
        traveller.press("Help/Close");
        traveller.press("Play");
        shoot("menu-loading");
    }

    void shootFirstVisit() {
        traveller.arriveAt(mapScenes[0].name);
        shoot("map-wheel");
        player.tap("Wheel dialog/Spin");
        player.waitUntil([&] { return bool(traveller.reachable("Claim prize")); });
        shoot("map-wheel-prize");
        visit({"Claim prize"}, "map-first");
        visit({"Cupcake oven"}, "map-message");
        visit({"Understood", "Levels/1"}, "map-target-first");
    }

    void shootDialogs() {
        openMapAt({.main = 4});
        visit({"Levels/3"}, "map-no-job");
        visit({"Find a job", "Levels/4"}, "map-target-hint");
        visit({"Target screen/Upgrade"}, "map-upgrades");
        visit({"Steak Grill card"}, "map-upgrade-offer");
        // Written while the game runs, in place of the 1250 coins that openMapAt gave, so that the
        // next card costs too much.
        player.save().setInt(totalCoins, 120);
        visit({"Upgrade offer/Close", "Juicer card"}, "map-upgrade-too-dear");
        visit({"Buy upgrade"}, "map-upgrade-with-gems");

        openMapAt({.main = 13});
        visit({"Levels/12"}, "map-target");
        visit({"Targets"}, "map-target-help");
        visit({"Target screen/Close", "Goals button"}, "map-goals");
        visit({"Goals/Close", "Enlarge batch"}, "map-cupcakes-more");
        visit({"Bigger batches/Close", "Baking"}, "map-cupcakes-now");
        visit({"Instant cupcakes/Close", "Event button"}, "map-event");
        visit({"Event invitation/Close", "Gems plus"}, "shop-gems");
        for (const char* tab : {"Packs", "Coins", "Power-ups"}) {
            player.tapText(tab);
            shoot(std::string("shop-") + tab);
        }

        openMapAt({.main = 11});
        // This must follow openMapAt, which puts the energy back to 5. The map is then opened
        // again on the changed save.
        player.save().setInt(totalEnergy, 0);
        player.open(mapScenes[0].name);
        visit({"Gift box 16"}, "map-gift");
        visit({"Gift information/Close", "Levels/12"}, "map-no-energy");
        visit({"Get energy"}, "map-energy");
        traveller.press("Energy offer/Close");
        player.back();
        shoot("map-quit");
    }

    void shootRoads() {
        for (const LevelPlan& plan : levelPlans())
            for (const int level : {plan.first + 4, plan.first + 13}) {
                openMapAt(plan.isEvent ? LevelsDone{.event = level, .isEventSelected = true}
                                       : LevelsDone{.main = level});
                // The name carries the next level to play, not the last one done: a plan that
                // starts at 1 is shown with 5 and 14 levels done, as level-6 and level-15.
                shoot(fmt::format("road-{:02}-level-{}", plan.restaurant, level + 1));
            }
        openMapAt({.main = 120});
        shoot("road-end");
        openMapAt({.main = 240});
        traveller.press("Next world");
        shoot("map-download", 0.2f);
        openMapAt({.main = 241});
        shoot("road-start");
        openMapAt({.main = 360});
        shoot("map-last-level");
        openMapAt({.event = 150, .isEventSelected = true});
        shoot("map-event-reward");
    }

    int pictures = 0;

private:
    // The running game is quit by way of saveAtLevels, so that the boot starts from the new save.
    // This returns once the current scene is one that findMap knows, whichever map that is.
    void openMapAt(LevelsDone done) {
        saveAtLevels(player, done);
        player.boot();
        traveller.waitFor("the menu", [&] { return bool(traveller.reachable("Play")); });
        traveller.pressUntil(traveller.reachable("Play"), [] { return findMap(sceneName()) != nullptr; });
    }

    void visit(std::initializer_list<const char*> buttons, const std::string& name) {
        for (const char* button : buttons)
            traveller.press(button);
        shoot(name);
    }

    void shoot(const std::string& name, float secondsToSettle = 2.5f) {
        player.wait(secondsToSettle);
        player.shot(directory + "/" + name + ".png");
        ++pictures;
    }

    Player& player;
    Traveller traveller;
    std::string directory;
};

} // namespace

// Quitting comes first, so that the game cannot write over these values as it finishes. Energy and
// money are the same for any progress; a caller that wants other amounts sets them afterwards.
void saveAtLevels(Player& player, LevelsDone done) {
    player.quit();
    SavedValues& save = player.save();
    save.setInt("HasAgreedWithPrivacy", 1);
    saveProgress(save, "", done.main);
    saveProgress(save, event1Name, done.event);
    save.setInt(levelNumber_MG, done.truck);
    save.setString(isEventSelected, done.isEventSelected ? eventSelectedYes : eventSelectedNo);
    save.setInt(firstTimeGiveAssets, 1);
    save.setInt(totalEnergy, 5);
    save.setInt(totalCoins, 1250);
    save.setInt(totalGems, 80);
}

int shootMenuAndMaps(Player& player, const std::string& directory) {
    Photographer photographer(player, directory);
    photographer.shootMenu();
    photographer.shootFirstVisit();
    photographer.shootDialogs();
    photographer.shootRoads();
    return photographer.pictures;
}

} // namespace marvoni
