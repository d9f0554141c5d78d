#include "meta/StoredCountdown.h"

#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/time/Moments.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace marvoni {
namespace {

/// The first millisecond of the year 10000, counted from the year 1 as the clock does: no later moment is a date.
constexpr std::int64_t endOfTheCalendar = 315'537'897'600'000;
constexpr std::int64_t millisecondsPerDay = 86'400'000;
constexpr std::int64_t ticksPerMillisecond = 10'000;

/// Every moment that the game stores.
constexpr Key momentKeys[] = {energyTimeInMiliSecondsToStore, energyTimeInMiliSecondsForDifference,
                              cupCakeMakerTimeInMiliSecondsToStore, spinWheelTimeInMiliSecondsToStore};

/// Nothing when it is missing or unreadable.
std::optional<std::int64_t> readMoment(Key key) {
    const std::string text = saved().getString(key);
    const char* const textEnd = text.data() + text.size();
    std::int64_t moment = 0;
    const auto [numberEnd, error] = std::from_chars(text.data(), textEnd, moment);
    if (error != std::errc() || numberEnd != textEnd || moment < 0 || moment >= endOfTheCalendar)
        return std::nullopt;
    return moment;
}

/// A save from before holds its moments in local time. They are read as the device's time zone showed them then, which
/// is right unless the player has moved to another zone since.
void keepMomentsInUniversalTime() {
    if (saved().getInt(momentsInUniversalTime) == 1)
        return;
    const auto offsetAt = [](std::int64_t universal) {
        return device().localOffsetTicks(universal * ticksPerMillisecond) / ticksPerMillisecond;
    };
    for (const Key key : momentKeys) {
        if (const std::optional<std::int64_t> local = readMoment(key)) {
            const std::int64_t universal = universalFromLocal(*local, offsetAt);
            saved().setString(key, std::to_string(std::clamp<std::int64_t>(universal, 0, endOfTheCalendar - 1)));
        }
    }
    saved().setInt(momentsInUniversalTime, 1);
}

std::optional<std::int64_t> storedMoment(Key key) {
    keepMomentsInUniversalTime();
    return readMoment(key);
}

} // namespace

std::int64_t universalFromLocal(std::int64_t local, const std::function<std::int64_t(std::int64_t)>& offsetAt) {
    // The offsets in force within a day of a first guess take in any change of the clocks near the moment.
    const std::int64_t guess = local - offsetAt(local);
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    std::optional<std::int64_t> latestShown;
    for (const std::int64_t day : {-millisecondsPerDay, std::int64_t{0}, millisecondsPerDay}) {
        const std::int64_t universal = local - offsetAt(guess + day);
        latest = std::max(latest, universal);
        if (universal + offsetAt(universal) == local)
            latestShown = std::max(latestShown.value_or(universal), universal);
    }
    return latestShown.value_or(latest);
}

bool StoredCountdown::isRunning() const {
    return saved().getInt(runningKey) == 1;
}

std::string StoredCountdown::hoursText() const {
    return std::to_string(left / 3600) + "h:" + std::to_string(left / 60 % 60) + "m:" + std::to_string(left % 60);
}

std::string StoredCountdown::minutesText() const {
    return std::to_string(left / 60) + ":" + std::to_string(left % 60);
}

std::int64_t StoredCountdown::carriedOn(std::optional<std::int64_t> moment) const {
    return moment ? moments().carriedOn(momentKey.str(), *moment).value_or(0) : 0;
}

std::int64_t StoredCountdown::reached() const {
    const std::optional<std::int64_t> moment = storedMoment(momentKey);
    const std::int64_t counted = countedAt + std::int64_t{leftWhenCounted - left} * 1000;
    return std::max({moments().now(), moment.value_or(0), counted, carriedOn(moment)});
}

void StoredCountdown::store(std::int64_t moment) {
    keepMomentsInUniversalTime();
    saved().setString(momentKey, std::to_string(moment));
    saved().setInt(secondsKey, left);
    moments().wrote(momentKey.str(), moment);
    countedAt = moment;
    leftWhenCounted = left;
}

void StoredCountdown::begin(int seconds) {
    const std::int64_t moment = reached();
    left = seconds;
    saved().setInt(runningKey, 1);
    store(moment);
}

void StoredCountdown::end() {
    // The next one begins no earlier than where this one stopped.
    if (isRunning())
        store(reached());
    left = leftWhenCounted = 0;
    saved().setInt(runningKey, 0);
}

void StoredCountdown::save() {
    if (isRunning())
        store(reached());
}

void StoredCountdown::restore() {
    if (!isRunning())
        return;
    const std::optional<std::int64_t> moment = storedMoment(momentKey);
    const std::int64_t now = std::max(moments().now(), carriedOn(moment));
    const std::int64_t elapsed = moment ? std::max<std::int64_t>(0, now - *moment) / 1000 : 0;
    left = static_cast<int>(std::max<std::int64_t>(0, saved().getInt(secondsKey) - elapsed));
    countedAt = std::max(now, moment.value_or(0));
    leftWhenCounted = left;
}

std::int64_t StoredCountdown::secondsSince(Key key) const {
    const std::optional<std::int64_t> moment = storedMoment(key);
    return moment ? std::max<std::int64_t>(0, reached() - *moment) / 1000 : 0;
}

void StoredCountdown::copyMomentTo(Key key) const {
    saved().setString(key, saved().getString(momentKey));
}

Routine StoredCountdown::tick(std::function<void()> show, std::function<void()> finish) {
    for (;; --left) {
        show();
        co_await wait(1);
        if (left <= 0)
            break;
    }
    finish();
}

} // namespace marvoni
