/*
 * Converts the device's clocks from ticks to milliseconds, finds the universal moment behind a
 * local time, and moves stored moments on by steady time. `wrote` notes when this run stored a
 * moment, and `carriedOn` measures from that note, or from the start of the run if there is none.
 * Because both use the steady clock, a change of the wall clock does not alter the time they
 * count.
 */
#include "engine/time/Moments.h"

#include <algorithm>
#include <limits>

namespace marvoni {
namespace {

constexpr std::int64_t ticksPerMillisecond = 10'000;
constexpr std::int64_t millisecondsPerDay = 86'400'000;

} // namespace

std::int64_t universalFromLocal(std::int64_t local, const std::function<std::int64_t(std::int64_t)>& offsetAt) {
    // The offsets in force within a day of a first guess take in any change of the clocks near the moment.
    const std::int64_t guess = local - offsetAt(local);
    // Keeps the latest candidate of all as the answer for a local time that was skipped.
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    std::optional<std::int64_t> latestShown;
    for (const std::int64_t day : {-millisecondsPerDay, std::int64_t{0}, millisecondsPerDay}) {
        const std::int64_t universal = local - offsetAt(guess + day);
        latest = std::max(latest, universal);
        // A candidate counts as shown only if its own offset leads back to `local`. If the offset
        // falls from 2 h to 1 h at 01:00 universal, local 02:30 fits both 00:30 and 01:30, and
        // 01:30 wins. If it rises from 1 h to 2 h there, neither fits, and `latest` gives 01:30.
        if (universal + offsetAt(universal) == local)
            latestShown = std::max(latestShown.value_or(universal), universal);
    }
    return latestShown.value_or(latest);
}

Moments::Moments(const Device& device) : device(device), runBegan(steadyNow()) {}

std::int64_t Moments::steadyNow() const {
    return device.steadyTicks() / ticksPerMillisecond;
}

std::int64_t Moments::now() const {
    return device.universalTicks() / ticksPerMillisecond;
}

std::int64_t Moments::universalFromLocal(std::int64_t local) const {
    // The device takes and gives ticks, while the search works in milliseconds, so the lambda
    // converts both ways.
    return marvoni::universalFromLocal(local, [this](std::int64_t universal) {
        return device.localOffsetTicks(universal * ticksPerMillisecond) / ticksPerMillisecond;
    });
}

void Moments::wrote(const std::string& key, std::int64_t moment) {
    // A second write under the key replaces the first, so the count starts afresh.
    written.insert_or_assign(key, Written{moment, steadyNow()});
}

std::optional<std::int64_t> Moments::carriedOn(const std::string& key, std::int64_t moment) const {
    const auto found = written.find(key);
    if (found == written.end())
        return moment + (steadyNow() - runBegan);
    // The note speaks only for the moment it was made with. If 5000 was written at steady 200,
    // asking with 5000 at steady 900 gives 5700, but asking with 4000 gives nothing.
    if (found->second.moment != moment)
        return std::nullopt;
    return moment + (steadyNow() - found->second.steady);
}

} // namespace marvoni
