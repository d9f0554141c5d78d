#include "meta/StoredCountdown.h"

#include "engine/Stage.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace marvoni {
namespace {

/// The first millisecond of the year 10000, counted from the year 1 as the clock does: no later moment is a date.
constexpr std::int64_t endOfTheCalendar = 315'537'897'600'000;

std::int64_t millisecondsNow() {
    constexpr int ticksPerMillisecond = 10'000;
    return device().localTicks() / ticksPerMillisecond;
}

/// Nothing when it is missing or unreadable.
std::optional<std::int64_t> storedMoment(Key key) {
    const std::string text = saved().getString(key);
    const char* const textEnd = text.data() + text.size();
    std::int64_t moment = 0;
    const auto [numberEnd, error] = std::from_chars(text.data(), textEnd, moment);
    if (error != std::errc() || numberEnd != textEnd || moment < 0 || moment >= endOfTheCalendar)
        return std::nullopt;
    return moment;
}

} // namespace

bool StoredCountdown::isRunning() const {
    return saved().getInt(runningKey) == 1;
}

std::string StoredCountdown::hoursText() const {
    return std::to_string(left / 3600) + "h:" + std::to_string(left / 60 % 60) + "m:" + std::to_string(left % 60);
}

std::string StoredCountdown::minutesText() const {
    return std::to_string(left / 60) + ":" + std::to_string(left % 60);
}

std::int64_t StoredCountdown::reached() const {
    const std::int64_t counted = countedAt + std::int64_t{leftWhenCounted - left} * 1000;
    return std::max({millisecondsNow(), storedMoment(momentKey).value_or(0), counted});
}

void StoredCountdown::store(std::int64_t moment) {
    saved().setString(momentKey, std::to_string(moment));
    saved().setInt(secondsKey, left);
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
    const std::int64_t now = millisecondsNow();
    const std::optional<std::int64_t> moment = storedMoment(momentKey);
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
