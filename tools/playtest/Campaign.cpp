// `playtest campaign`: from a fresh save and the main menu to the end of all three progressions, by taps alone.
#include "core/GameEconomy.h"
#include "meta/MapScenes.h"
#include "meta/Progress.h"
#include "meta/map/Level.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Cards.h"
#include "playtest/Subcommands.h"
#include "playtest/Traveller.h"
#include "shift/cards/UpgradeItems.h"
#include "shift/screens/Dialog.h"

#include <fmt/core.h>

#include <algorithm>

namespace marvoni {
namespace {

constexpr int lastMainLevel = 360;
constexpr int lastEventLevel = 150;
constexpr int lastTruckLevel = 80;
constexpr int firstTryAtFullSpeed = 5;
constexpr int mostTriesAtAJob = 20;
constexpr double secondsToRefillEnergy = 3600;
constexpr float secondsForAGiftToOpen = 2;

/// A slow player hurries a little more at each try.
float dawdleShareAt(int tries) {
    // The share falls in even steps: try 1 gives 4/4, try 2 gives 3/4, and try 5 gives 0. Later
    // tries would go below zero, so they are held there.
    return std::max(0.f, float(firstTryAtFullSpeed - tries) / float(firstTryAtFullSpeed - 1));
}

// Moves one player through the game and counts what happens on the way. Most steps expect the
// player at a certain place: levels are chosen from a map, upgrades and shifts start from the
// target screen, and both end on the map again. Whatever cannot be done throws a runtime_error,
// which ends the campaign.
class Campaign {
public:
    explicit Campaign(Player& player) : player(player), traveller(player) {}

    void begin() {
        player.boot();
        traveller.press("Play");
        traveller.arriveAt(mapScenes[0].name);
    }

    /// The progression of the map that the player stands on.
    void playLevelsUpTo(int last) {
        // Starts after the levels already done, so it also works on a save that is partly played.
        for (int level = Progress::selected().levelsDone() + 1; level <= last; ++level) {
            // A level that stays shut costs a trip back for one more key, and then the way is
            // tried again until it opens.
            while (!travelTo(level))
                goBackForAKey(level);
            winNextJob(level);
        }
    }

    void enterEvent() {
        traveller.press("Event button");
        leaveBy("Join event");
    }

    void leaveEvent() { leaveBy("Main map button"); }

    void driveTruckUpTo(int last) {
        leaveBy("Truck button");
        // `tries` counts the attempts at one level. Setting it to 0 after a win lets the loop's
        // increment start the next level at 1.
        for (int tries = 1; saved().getInt(levelNumber_MG) < last; ++tries) {
            const int level = saved().getInt(levelNumber_MG) + 1;
            openTargetScreen(buttonOf(level));
            if (playShiftOf(fmt::format("truck {}", level), tries))
                tries = 0;
        }
        // And back to the main map, where the truck's button has gone once the road is done.
        leaveBy("Back");
        if (!findMap(sceneName()))
            throw std::runtime_error("the truck's road leads back to " + sceneName());
    }

    Data figures() const {
        return Data::object()
            .set("main", Progress::ofMainLevels().levelsDone())
            .set("event", Progress::ofEvent(event1Name).levelsDone())
            .set("truck", saved().getInt(levelNumber_MG))
            .set("shifts", shifts)
            .set("lost", lost)
            .set("rests", rests)
            .set("upgrades", upgrades)
            .set("hours", static_cast<int>(realTime() / 3600));
    }

private:
    void leaveBy(const std::string& button) {
        // The old scene's name is kept because the press is repeated until the scene changes. The
        // loading scene may come in between, so arriving means having left that one too.
        const std::string from = sceneName();
        traveller.pressUntil(player.object(button), [&] { return sceneName() != from; });
        traveller.waitFor("a map", [] { return sceneName() != "Loading Scene"; });
    }

    /// Goes to the level's map, and answers whether neither a gift box nor a gate keeps the player from it.
    bool travelTo(int level) {
        const MapScene* wanted = Progress::selected().isEvent() ? &eventMapFor(level) : mainMapFor(level);
        while (findMap(sceneName()) != wanted)
            leaveBy(findMap(sceneName()) < wanted ? "Next world" : "Previous world");
        const auto button = buttonOf(level)->get<Level>();
        // A gift box may still be opening on arrival, so the button gets two seconds before the
        // level counts as shut.
        return player.waitUntil([&] { return button->isShown() && button->isOpen; }, secondsForAGiftToOpen);
    }

    /// The earliest, which is the easiest to win.
    void goBackForAKey(int lockedLevel) {
        const Progress progress = Progress::selected();
        int level = 1;
        // Skips the levels whose key is already credited. Reaching the locked level itself means
        // that none before it has a key left to give.
        while (level < lockedLevel && progress.isKeyCredited(level))
            ++level;
        if (level == lockedLevel)
            throw std::runtime_error(fmt::format("no key is left to open level {}", lockedLevel));
        travelTo(level);
        // One won job need not bring the key, so the credit is checked again after each win.
        while (!progress.isKeyCredited(level))
            winNextJob(level);
    }

    Ref<Object> buttonOf(int level) const { return player.object("Road/" + std::to_string(level)); }

    void winNextJob(int level) {
        // Has no limit of its own: it ends with a win, or with the error that playShiftOf throws
        // at the twentieth loss.
        for (int tries = 1;; ++tries) {
            const auto button = buttonOf(level);
            openTargetScreen(button);
            // Buying upgrades ends on the map, so the target screen has to be opened a second
            // time.
            if (buyUpgrades())
                openTargetScreen(button);
            const auto name = fmt::format("{} {}-{}", Progress::selected().isEvent() ? "event" : "main", level,
                                          economy().subLevelNumber + 1);
            if (playShiftOf(name, tries))
                return;
            // From the fifth loss on the player no longer dawdles, so playing faster cannot help
            // and coins are earned instead.
            if (tries >= firstTryAtFullSpeed)
                goBackForCoins(level);
        }
    }

    /// What speed cannot win takes upgrades, which the easiest job left in the same restaurant helps to pay for.
    void goBackForCoins(int hardLevel) {
        if (isDialogOpen(player.object("Target screen")))
            traveller.press("Target screen/Close");
        const std::string restaurant = buttonOf(hardLevel)->get<Level>()->sceneName;
        // Takes the first button that fits: same restaurant, lower level, jobs still left. Winning
        // there may lead back into this method, but always with a lower level, so it comes to an
        // end. If nothing fits, it returns and the hard job is simply tried again.
        for (const auto& button : findAll<Level>())
            if (button->sceneName == restaurant && button->levelNumber < hardLevel &&
                button->subLevelNumbers <= Progress::jobsPerLevel)
                return winNextJob(button->levelNumber);
    }

    /// After a lost shift it may be open already.
    void openTargetScreen(Ref<Object> button) {
        // Without energy no shift can be started, so the player stays away for an hour and then
        // waits until some is back.
        if (economy().get(SET_GET_TOTAL_ENERGY_OF_GAME) <= 0) {
            ++rests;
            player.away(secondsToRefillEnergy);
            traveller.waitFor("energy", [] { return economy().get(SET_GET_TOTAL_ENERGY_OF_GAME) > 0; });
        }
        traveller.pressUntil(button, [screen = player.object("Target screen")] { return isDialogOpen(screen); });
    }

    /// From the target screen. Answers whether it left that for the upgrade window, which ends on the map.
    bool buyUpgrades() {
        auto cards = findAll<UpgradeItems>();
        // Cards of other restaurants are dropped, so coins are spent only where the coming shift
        // is played.
        std::erase_if(cards, [](const auto& card) { return card->tableNumber != economy().gpNumber; });
        if (!findFirst<UpgradesAndLevelUI>()->upgradeButton->isShown() || !nextPurchase(cards))
            return false;
        traveller.press("Target screen/Upgrade");
        // The next purchase is chosen anew after each one, since buying changes both the coins and
        // the card's step.
        while (const auto card = nextPurchase(cards)) {
            const int step = card->unlockedNumber;
            traveller.press(card);
            traveller.press("Buy upgrade");
            // A purchase must move the card on by a step. Without this check one that fails would
            // be chosen again and again.
            if (card->unlockedNumber == step)
                throw std::runtime_error("could not buy " + card->path());
            ++upgrades;
        }
        traveller.press("Upgrade windows/Continue");
        return true;
    }

    /// From the target screen, and back to the map.
    bool playShiftOf(const std::string& name, int tries) {
        // Remembered before the press, because the scene's name tells both when the shift has
        // begun and when the player is back.
        const std::string map = sceneName();
        traveller.press("Target screen/Play");
        traveller.waitFor("the shift", [&] { return sceneName() != map; });
        const ShiftResult result = autoplay(player, dawdleShareAt(tries));
        ++shifts;
        if (!result.won) {
            ++lost;
            fmt::print("{} lost: {}\n", name, result.toData().dump());
            if (tries == mostTriesAtAJob)
                throw std::runtime_error("cannot win " + name);
        }
        traveller.waitFor(map, [&] {
            // Which buttons appear depends on how the shift ended, so all the ways out are tried.
            // Odd losses leave by "Replay" and even ones by "Back to map", so that both get used.
            // The scene is checked before each tap, since the one before may already have led to
            // the map.
            for (const char* wayOut : {"Next", "Refuse", lost % 2 == 1 ? "Replay" : "Back to map"})
                if (const auto button = sceneName() == map ? nullptr : traveller.reachable(wayOut))
                    player.tap(button);
            return sceneName() == map;
        });
        return result.won;
    }

    Player& player;
    Traveller traveller;
    int shifts = 0;
    int lost = 0;
    /// How often the energy ran out.
    int rests = 0;
    int upgrades = 0;
};

} // namespace

Outcome campaign(Player& player, const Arguments& arguments) {
    const auto goal = [&](std::size_t index, int whole) {
        // Without arguments all three progressions are played to their end. Otherwise each goal is
        // read from its own place: main, event, truck.
        return arguments.empty() ? whole : numberArgument(arguments, index);
    };
    const int mainGoal = goal(0, lastMainLevel);
    const int eventGoal = goal(1, lastEventLevel);
    const int truckGoal = goal(2, lastTruckLevel);

    Campaign campaign(player);
    try {
        campaign.begin();
        campaign.playLevelsUpTo(mainGoal);
        // A goal of 0 skips the event entirely, and the truck likewise.
        if (eventGoal > 0) {
            campaign.enterEvent();
            campaign.playLevelsUpTo(eventGoal);
            campaign.leaveEvent();
        }
        if (truckGoal > 0)
            campaign.driveTruckUpTo(truckGoal);
    } catch (const std::runtime_error& error) {
        // The figures reached so far are still reported, next to the error, and the outcome is
        // marked as failed.
        return {campaign.figures().set("error", error.what()), false};
    }
    return {campaign.figures()};
}

} // namespace marvoni
