// `playtest sweep`: every job of a restaurant in order, from a fresh save, on the coins earned there.
#include "core/GameEconomy.h"
#include "levels/LevelPlan.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Cards.h"
#include "playtest/Shifts.h"
#include "playtest/Subcommands.h"
#include "playtest/TruckShifts.h"
#include "shift/cards/UpgradeItems.h"

#include <algorithm>
#include <fmt/core.h>

namespace marvoni {
namespace {

constexpr int jobsPerLevel = 3;

// Plays each level twice, opened afresh each time: once by the automatic player and once with
// nobody tapping.
Outcome sweepTruck(Player& player) {
    SweepTally tally;
    for (int level = 1; level <= truckLevels; ++level) {
        openTruckShift(player, level);
        tally.add(std::to_string(level), autoplay(player));
        openTruckShift(player, level);
        tally.addIdle(std::to_string(level), standIdle(player));
    }
    return tally.outcome();
}

} // namespace

Outcome sweep(Player& player, const Arguments& arguments) {
    if (arguments == Arguments{"truck"})
        return sweepTruck(player);
    const LevelPlan& plan = planOfRestaurant(numberArgument(arguments, 0));
    // The second argument is optional and ends the sweep early; without it, the sweep runs to the
    // restaurant's last level.
    const int last = arguments.size() > 1 ? numberArgument(arguments, 1) : plan.last;
    // Listed once because both passes below go through it. Five levels make 15 shifts.
    std::vector<ShiftId> shifts;
    for (int level = plan.first; level <= last; ++level)
        for (int job = 1; job <= jobsPerLevel; ++job)
            shifts.push_back({level, job, plan.isEvent});

    SweepTally tally;
    int upgrades = 0;
    for (const ShiftId& shift : shifts) {
        openShift(player, shift);
        tally.add(fmt::format("{}-{}", shift.level, shift.job), autoplay(player));
        // Coins are spent after each job, so the next one is played with what this one paid for.
        upgrades += CardTable(player, plan.restaurant).spendCoins();
    }
    // A separate pass after the last purchase, so even the first job is left idle with every
    // upgrade bought on the way.
    for (const ShiftId& shift : shifts) {
        openShift(player, shift);
        tally.addIdle(fmt::format("{}-{}", shift.level, shift.job), standIdle(player));
    }

    Outcome outcome = tally.outcome();
    // Two upgrades count for each card, so 8 cards make 16 on sale.
    outcome.figures.set("upgrades", upgrades)
        .set("upgradesOnSale", 2 * static_cast<int>(CardTable(player, plan.restaurant).all().size()));
    return outcome;
}

void SweepTally::add(const std::string& name, const ShiftResult& result) {
    ++shifts;
    won += result.won;
    seconds += result.seconds;
    // Progress of 12 against a target of 10 gives 1.2. A target of zero counts as 1 to avoid
    // dividing by it.
    const float margin = static_cast<float>(result.progress) / static_cast<float>(std::max(result.target, 1));
    margins.push_back(margin);
    if (!result.won)
        fmt::print("{} lost: {}\n", name, result.toData().dump());
}

// Doesn't raise the number of shifts, so each job must also go through add.
void SweepTally::addIdle(const std::string& name, const ShiftResult& result) {
    wonIdle += result.won;
    if (result.won)
        fmt::print("{} was won without a tap\n", name);
}

Outcome SweepTally::outcome() {
    // A margin is what the automatic player reached, over the target: the room that is left for a person.
    std::ranges::sort(margins);
    // Both picks rely on the sorting: of 30 margins they take indexes 3 and 15. With no shifts,
    // at() throws std::out_of_range. The sweep passes only when every shift was won by playing and
    // none by idling.
    return {Data::object()
                .set("shifts", shifts)
                .set("won", won)
                .set("wonIdle", wonIdle)
                .set("tenthMargin", margins.at(margins.size() / 10))
                .set("medianMargin", margins.at(margins.size() / 2))
                .set("meanSeconds", static_cast<int>(seconds) / shifts),
            won == shifts && wonIdle == 0};
}

} // namespace marvoni
