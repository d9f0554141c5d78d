/*
 * Plays the running shift by asking a chooser what to tap, tapping it and waiting, until the shift
 * is decided or the time is up. autoplay and standIdle both go through playShift and differ in the
 * chooser they pass: the truck's item picker, a table's cook, or one that never picks anything. A
 * shift must already be running, since its controller is looked up first and then read for the
 * result. A shift counts as won only once its completion dialog has opened.
 */
#include "playtest/AutoPlayer.h"

#include "platform/providers/local/ProviderScreens.h"
#include "playtest/TruckShifts.h"
#include "playtest/cook/Cook.h"
#include "shift/Table.h"
#include "shift/kitchen/OrderServingScript.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/LevelEnd.h"
#include "shift/screens/ShiftScreen.h"
#include "truck/shift/MG_Table.h"

#include <cstdio>
#include <cstdlib>

namespace marvoni {
namespace {

constexpr float secondsBetweenLooks = 0.2f;

Ref<ShiftController> runningShift() {
    const auto shift = findFirst<ShiftController>();
    if (!shift)
        throw std::runtime_error("no shift is running");
    return shift;
}

/// Set PLAYTEST_TRACE to see every tap.
void trace(double seconds, const Node& target) {
    // The variable is looked up once, at the first tap. Being set is enough, even to an empty
    // value.
    static const bool isOn = std::getenv("PLAYTEST_TRACE");
    if (isOn)
        std::fprintf(stderr, "%6.1f  %s\n", seconds, target.path().c_str());
}

} // namespace

Data ShiftResult::toData() const {
    Data data = Data::object()
                    .set("won", won)
                    .set("progress", progress)
                    .set("target", target)
                    .set("coins", coins)
                    .set("seconds", seconds);
    return note.empty() ? data : data.set("note", note);
}

ShiftResult playShift(Player& player, const Chooser& choose, float mostSeconds, float dawdleShare) {
    const auto shift = runningShift();
    const double start = realTime();
    // An open second-chance offer also counts as decided, since the player never takes it up and
    // the shift would wait there.
    const auto isDecided = [&] {
        return shift->isGameCompleted || shift->hasEnded || isDialogOpen(shift->uiManager->secondChanceDialogue);
    };
    while (!isDecided() && realTime() - start < mostSeconds) {
        // An advertisement holds the game still.
        if (deltaTime() == 0 && !player.find<ProviderSheet>().empty())
            player.back();
        const auto target = choose();
        if (target) {
            trace(realTime() - start, *target);
            player.tap(target);
        }
        // With nothing to tap it looks again after 0.2 seconds; after a tap the pause is one step
        // short of 0.4.
        player.wait(target ? secondsBetweenTaps - 1.0f / stepsPerSecond : secondsBetweenLooks);
        // The two taps that throw a dish away cannot be spread out.
        const auto dish = target ? target->get<OrderServingScript>() : nullptr;
        // The dawdling comes on top of the normal pause. With a dawdle of 2 seconds and a share of
        // 0.75 it adds 1.5 seconds.
        if (target && !(dish && dish->doubleTap > 0))
            player.wait(player.options().dawdle * dawdleShare);
    }

    // Read before the wait for the completion dialog, so that wait does not count in the seconds.
    ShiftResult result{.progress = shift->progress(),
                       .target = shift->target(),
                       .coins = shift->currentCoins,
                       .seconds = static_cast<float>(realTime() - start)};
    // The first reason that fits is kept, so a broken side target is reported even when the main
    // target was missed too. An empty note means that the shift looks won.
    if (!isDecided())
        result.note = "never ends";
    else if (shift->isBreachPending || shift->sideTargetStatus)
        result.note = "side target " + std::to_string(shift->sideTarget);
    else if (result.progress < result.target)
        result.note = "target missed";
    if (!result.note.empty())
        return result;

    // The game's word for it is the completion dialog, before which it may ask for a rating.
    result.won = player.waitUntil(
        [&] {
            if (const auto notNow = player.objects("Not now"); !notNow.empty() && Player::canTap(notNow.front()))
                player.tap(notNow.front());
            return isDialogOpen(shift->uiManager->gameComplete->levelCompleteDialogue);
        },
        10);
    result.note = result.won ? "" : "no completion dialog";
    return result;
}

ShiftResult autoplay(Player& player, float dawdleShare) {
    // The truck has a table class of its own, so it is tried first, and any other shift goes to a
    // cook.
    if (const auto truck = runningShift().as<MG_Table>())
        return playShift(
            player, [&] { return reachForNextItem(player, *truck); }, longestShift, dawdleShare);
    const auto cook = cookFor(runningShift().as<Table>());
    return playShift(
        player, [&] { return cook->nextTap(); }, longestShift, dawdleShare);
}

ShiftResult standIdle(Player& player) {
    // Long enough for any clock or queue; only a guided customer waits for longer, and that one waits for ever.
    const auto table = runningShift().as<Table>();
    return playShift(
        player, [] { return nullptr; }, table && table->isGuided() ? 200 : longestShift);
}

} // namespace marvoni
