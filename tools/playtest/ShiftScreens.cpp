/*
 * Stages screens by setting up the save, opening shifts or the map, and tapping through the
 * dialogs, with an Album that takes and counts the pictures. Each stage starts from what the one
 * before left on the screen or in the save, so the order of the steps matters. Losing screens come
 * from shifts left alone, winning ones from counters set by hand or from the automatic player.
 */
#include "playtest/ShiftScreens.h"

#include "core/keys/SavedState.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "playtest/TruckShifts.h"
#include "shift/Table.h"
#include "shift/boosts/PowerUp.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/ShiftScreen.h"
#include "truck/shift/MG_Table.h"

namespace marvoni {
namespace {

class Album {
public:
    Album(Player& player, std::string prefix) : player(player), prefix(std::move(prefix)) {
        player.bootServices();
        player.save().setInt(isRemoveAds, 1);
    }

    void shoot(const std::string& name) {
        player.shot(prefix + name + ".png");
        ++pictures;
    }

    /// Once it has opened and had that long to settle.
    void shootDialog(const std::string& dialog, const std::string& name, float seconds = 1) {
        // The dialog is looked up afresh at each check, because it may not exist yet when the
        // waiting starts.
        if (!player.waitUntil([&] { return isDialogOpen(player.object(dialog)); }, 600))
            throw std::runtime_error("the dialog " + dialog + " never opened");
        player.wait(seconds);
        shoot(name);
    }

    // The pause after the tap lets the screen change before the next picture or tap.
    void press(const std::string& button) {
        player.tap(button);
        player.wait(1.2f);
    }

    int pictures = 0;

private:
    Player& player;
    std::string prefix;
};

void shootPauseAndAids(Player& player, Album& album) {
    SavedValues& save = player.save();
    // Set outright, because openShift only raises progress: level 18 needs 17 levels done.
    save.setInt(levelNumber, 17);
    save.setInt(totalGems, 38);
    for (const PowerUp& kind : powerUps)
        save.setInt(kind.firstUseKey, 1);
    openShift(player, {18, 1});
    save.setInt(totalCandies, 0);
    player.wait(12);

    album.press("Pause button");
    album.shoot("pause");
    album.press("Happy customers");
    album.shoot("power_up_offer");
    album.press("Power-up offer/Close");
    album.press("Auto-serve");
    album.shoot("power_up_locked");
    album.press("Power-up locked/Close");
    album.press("Exit button");
    album.shoot("exit");
    album.press("Stay");
    album.press("Candy button");
    album.shoot("candies");
}

} // namespace

// Takes eleven pictures: five around the pause menu and candies, and six here.
int shootShiftDialogs(Player& player, const std::string& directory) {
    Album album(player, directory + "/shift_");
    shootPauseAndAids(player, album);

    openShift(player, {18, 1})->uiManager->showSecondChanceDialogue(1);
    album.shootDialog("Second chance", "second_chance");
    // Nobody taps in this shift, so it runs until the offer comes up by itself, and refusing that
    // leads to the failure.
    openShift(player, {18, 1});
    album.shootDialog("Offer", "offer");
    album.press("Offer/Refuse");
    album.shootDialog("Failure", "lost");

    player.save().setInt(dialogueCounter, 5);
    const auto table = openShift(player, {2, 2});
    // All three counts reach the target at once, so the job is won without being played.
    table->currentCoins = table->serveDishes = table->thumbsUp = table->target();
    album.shootDialog("Rating", "rating");
    album.press("Not now");
    album.shootDialog("Completion", "won", 4);
    // A plain tap and a single step, since the wait in press could outlast the loading panel.
    player.tap("Completion/Next");
    player.step();
    album.shoot("loading");
    return album.pictures;
}

int shootTruck(Player& player, const std::string& directory) {
    Album album(player, directory + "/truck_");
    // The 20 comes last because it is the one named as the reward, whose dialog is closed after
    // the loop, and it leaves level 21 as the next stop. The others become road_4, road_65 and
    // road_45.
    for (const int levelsDone : {3, 64, 44, 20}) {
        player.save().setInt(levelNumber_MG, levelsDone);
        player.open("MG Level Map");
        player.wait(1.5f);
        album.shoot(levelsDone % 10 == 0 ? "reward" : "road_" + std::to_string(levelsDone + 1));
    }
    album.press("Reward/Close");
    // The first tap fetches the shift's bundle.
    player.waitUntil([&] {
        if (const auto stop = player.object("Road/21"); Player::canTap(stop))
            player.tap(stop);
        return isDialogOpen(player.object("Target screen"));
    });
    album.shootDialog("Target screen", "target");

    // Between them, these levels show every shelf.
    for (const int level : {7, 24, 41, 54, 60, 77}) {
        openTruckShift(player, level);
        player.wait(9);
        album.shoot("level_" + std::to_string(level));
    }
    // This is still level 77, the last of the loop, which the automatic player then finishes to
    // bring up the completion.
    album.press("Pause button");
    album.shoot("pause");
    album.press("Continue");
    autoplay(player);
    album.shootDialog("Completion", "won", 2);
    openTruckShift(player, 4);
    album.shootDialog("Offer", "offer");
    album.press("Offer/Refuse");
    album.shootDialog("Failure", "lost");
    return album.pictures;
}

} // namespace marvoni
