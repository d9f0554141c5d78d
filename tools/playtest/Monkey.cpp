// `playtest monkey`: random taps, double taps, drags, back keys and restarts, from saves all over the game. It looks
// for faults, for possessions below zero, and for any state from which a player could not go on.
#include "core/GameEconomy.h"
#include "engine/Random.h"
#include "engine/objects/Registry.h"
#include "levels/LevelPlan.h"
#include "platform/providers/local/ProviderScreens.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Subcommands.h"
#include "shift/Table.h"
#include "shift/screens/Dialog.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace marvoni {
namespace {

// Caps one save, so that a run of 1200 taps is spread over at least three saves. A double tap may
// go one over.
constexpr int tapsPerSave = 500;
/// Longer than any spin, count-up or download.
constexpr float longestWaitForControls = 40;

// Plays one save after another and adds up what went wrong. Its choices come from the player's
// seed, so that a run can be repeated. A save ends at its tap limit, or sooner when the game is
// stuck or a possession is negative.
class Monkey {
public:
    explicit Monkey(Player& player) : player(player), random(player.options().seed) {}

    int taps = 0;
    int stuck = 0;
    int belowZero = 0;
    std::set<std::string> scenes;

    // The argument is the total for the whole run, not for this save: with 1000 taps done and 1200
    // asked for, the loop stops at 1200 instead of 1500.
    void playOneSave(int mostTaps) {
        ++saves;
        start();
        const auto faultsBefore = player.faults().size();
        for (const int end = std::min(mostTaps, taps + tapsPerSave); taps < end;) {
            // The back key or a tap may have made the game quit. It then starts again on the same
            // save.
            if (!player.isRunning())
                player.boot();
            scenes.insert(sceneName());
            if (!act() || !possessionsAreSound())
                return;
        }
        if (player.isRunning())
            checkThatTheShiftEnds();
        if (player.faults().size() > faultsBefore)
            fmt::print("save {} had a fault\n", saves);
    }

private:
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[random.below(0, static_cast<int>(choices.size()))];
    }

    /// Half of the saves start at the menu of the game as it ships, and half inside a shift.
    void start() {
        const bool fromTheMenu = random.chance(0.5f);
        const LevelPlan& plan = planOfRestaurant(random.below(1, restaurantCount + 1));
        const int level =
            random.chance(0.3f) ? oneOf({plan.first, plan.last}) : random.below(plan.first, plan.last + 1);
        // A shift is played with the levels before it done. From the menu the level itself may be
        // done as well: for level 12 that makes 11 or 12 levels.
        const int done = level - (fromTheMenu ? random.below(0, 2) : 1);
        // This replaces the player's save, so it has to come before writeSave.
        player.startOver(fromTheMenu);
        writeSave(player, {.mainLevels = plan.isEvent ? random.below(0, 361) : done,
                           .eventLevels = plan.isEvent ? done : random.below(0, 151),
                           .truckLevels = random.below(0, 81),
                           .isInEvent = plan.isEvent,
                           .coins = oneOf({0, 10, 700, 50'000}),
                           .gems = oneOf({0, 30, 2000}),
                           .energy = oneOf({1, 5}),
                           .stock = oneOf({0, 1, 20})});
        if (fromTheMenu) {
            player.boot();
            return;
        }
        if (level > plan.first)
            upgradeEverything(player, plan.restaurant, random.below(0, 3), done);
        openShift(player, {level, level == plan.first ? 1 : random.below(1, 4), plan.isEvent});
    }

    /// A point on a random control, or nothing when none is in reach.
    std::optional<Vec2> someControl() {
        auto controls = player.find<Component>();
        std::erase_if(controls, [](Ref<Component> each) {
            return !each->type().implementation->handlesTaps || !Rect{{}, screenSize}.contains(each->position());
        });
        while (!controls.empty()) {
            // Swapping the pick to the end lets it be popped cheaply, and no control is tried
            // twice. A covered control still counts if something else at its middle takes the tap.
            std::swap(controls[random.below(0, static_cast<int>(controls.size()))], controls.back());
            const Vec2 middle = controls.back()->object()->worldBounds().centre();
            if (Player::handlerAt(middle))
                return middle;
            controls.pop_back();
        }
        return std::nullopt;
    }

    Vec2 anywhere() { return {random.between(0, screenSize.x), random.between(0, screenSize.y)}; }

    /// False when the game is stuck.
    bool act() {
        // The limits are cumulative, so a branch's share is the gap to the one before: 0.15
        // percent boot, 0.3 go away, 2.05 press back, 2 drag, 0.5 type and 10 tap anywhere. The
        // remaining 85 go to a control.
        const float dice = random.between(0, 100);
        if (dice < 0.15f)
            player.boot();
        else if (dice < 0.45f)
            player.away(oneOf({5.0, 600.0, 90'000.0, -4000.0}));
        else if (dice < 2.5f)
            player.back();
        else if (dice < 4.5f)
            player.drag(anywhere(), anywhere());
        else if (dice < 5)
            player.type(oneOf({"a@b.example", "größer \xff\n", " "}));
        else if (dice < 15)
            tap(anywhere());
        else if (!tapAControl())
            return giveUp("nothing can be tapped");
        player.wait(oneOf({0.0f, 0.05f, 0.15f, 0.3f, 0.45f, 0.45f, 1.2f}));

        // A time step of zero is expected while a dialog or a provider sheet is open. Without one,
        // the game has five seconds to move again. A game that has quit does not count as frozen.
        const auto isFrozenForNothing = [&] {
            return player.isRunning() && deltaTime() == 0 && !isAnyDialogShown() &&
                   player.find<ProviderSheet>().empty();
        };
        return player.waitUntil([&] { return !isFrozenForNothing(); }, 5) ||
               giveUp("time stands still with no dialog open");
    }

    void tap(Vec2 point) {
        player.tap(point);
        ++taps;
    }

    // For a while there may be no control in reach, so this looks again every half second before
    // it fails. If the game quits meanwhile, it is not stuck, and the answer is true without a
    // tap.
    bool tapAControl() {
        std::optional<Vec2> point = someControl();
        for (float waited = 0; !point && waited < longestWaitForControls; waited += 0.5f) {
            player.wait(0.5f);
            if (!player.isRunning())
                return true;
            point = someControl();
        }
        if (!point)
            return false;
        tap(*point);
        if (random.chance(0.2f)) {
            player.wait(oneOf({0.0f, 0.1f, 0.3f}));
            if (player.isRunning())
                tap(*point);
        }
        return true;
    }

    // Stops at the first negative value, which also ends the save, so belowZero counts saves and
    // not values.
    bool possessionsAreSound() {
        for (const auto& key : owned) {
            if (player.save().getInt(key) < 0) {
                fmt::print("save {}: {} is {}\n", saves, key, player.save().getInt(key));
                ++belowZero;
                return false;
            }
        }
        return true;
    }

    /// Whatever mess the kitchen is in, somebody who knows the work must be able to bring the shift to an end.
    void checkThatTheShiftEnds() {
        player.wait(2);
        const auto table = player.isRunning() ? findFirst<Table>() : nullptr;
        // Only an unfinished shift with nothing in front of it is handed to the automatic player.
        // The answer of giveUp is dropped, as the save is over anyway.
        if (table && !table->hasEnded && !isAnyDialogShown() && !isLoadingScene() &&
            autoplay(player).note == "never ends")
            giveUp(fmt::format("level {} never ends", table->levelName("-")));
    }

    // The answer is always false, so that a caller can report and fail in one return. Seed and
    // save number name the picture, such as stuck_1_3.png.
    bool giveUp(const std::string& why) {
        ++stuck;
        fmt::print("save {} is stuck in {}: {}\n", saves, sceneName(), why);
        if (const char* directory = std::getenv("PLAYTEST_SHOTS"))
            player.shot(fmt::format("{}/stuck_{}_{}.png", directory, player.options().seed, saves));
        return false;
    }

    Player& player;
    Random random;
    const std::vector<std::string> owned = possessions();
    int saves = 0;
};

} // namespace

// Saves are begun until the total is reached, so asking for zero taps plays none and succeeds.
// Faults are printed along the way but do not enter this outcome.
Outcome monkey(Player& player, const Arguments& arguments) {
    const int taps = numberArgument(arguments, 0);
    Monkey monkey(player);
    while (monkey.taps < taps)
        monkey.playOneSave(taps);
    return {Data::object()
                .set("taps", monkey.taps)
                .set("scenes", static_cast<int>(monkey.scenes.size()))
                .set("stuck", monkey.stuck)
                .set("belowZero", monkey.belowZero),
            monkey.stuck == 0 && monkey.belowZero == 0};
}

} // namespace marvoni
