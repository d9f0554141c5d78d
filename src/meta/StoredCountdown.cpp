#include "meta/StoredCountdown.h"

#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/time/Moments.h"

#include <algorithm>
#include <charconv>

namespace marvoni {
namespace {

/// The first millisecond of the year 10000, counted from the year 1 as the clock does: no later moment is a date.
constexpr std::int64_t endOfTheCalendar = 315'537'897'600'000;
/// Milliseconds by which a tick on the game's time may come before the clock that only goes forward has reached its
/// second: a few frames.
constexpr std::int64_t tickSlack = 100;

} // namespace

std::optional<std::int64_t> storedMoment(Key key) {
    const std::string text = saved().getString(key);
    const char* const textEnd = text.data() + text.size();
    std::int64_t moment = 0;
    const auto [numberEnd, error] = std::from_chars(text.data(), textEnd, moment);
    if (error != std::errc() || numberEnd != textEnd || moment < 0 || moment >= endOfTheCalendar)
        return std::nullopt;
    return moment;
}

void storeMoment(Key key, std::int64_t moment) {
    saved().setString(key, std::to_string(std::clamp<std::int64_t>(moment, 0, endOfTheCalendar - 1)));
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

std::int64_t StoredCountdown::leftByTheClock() const {
    return leftWhenCounted - (moments().steadyNow() - steadyWhenCounted + tickSlack) / 1000;
}

void StoredCountdown::counted(std::int64_t moment) {
    countedAt = moment;
    steadyWhenCounted = moments().steadyNow();
    leftWhenCounted = left;
}

void StoredCountdown::store(std::int64_t moment) {
    storeMoment(momentKey, moment);
    saved().setInt(secondsKey, left);
    moments().wrote(momentKey.str(), moment);
    counted(moment);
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
    if (!isRunning())
        return;
    // The ticks may not have caught up with time that something held.
    left = static_cast<int>(std::clamp<std::int64_t>(leftByTheClock(), 0, left));
    store(reached());
}

void StoredCountdown::restore() {
    if (!isRunning())
        return;
    const std::optional<std::int64_t> moment = storedMoment(momentKey);
    const std::int64_t now = std::max(moments().now(), carriedOn(moment));
    const std::int64_t elapsed = moment ? std::max<std::int64_t>(0, now - *moment) / 1000 : 0;
    left = static_cast<int>(std::max<std::int64_t>(0, saved().getInt(secondsKey) - elapsed));
    counted(std::max(now, moment.value_or(0)));
}

std::int64_t StoredCountdown::secondsSince(Key key) const {
    const std::optional<std::int64_t> moment = storedMoment(key);
    return moment ? std::max<std::int64_t>(0, reached() - *moment) / 1000 : 0;
}

void StoredCountdown::copyMomentTo(Key key) const {
    saved().setString(key, saved().getString(momentKey));
}

Routine StoredCountdown::tick(std::function<void()> show, std::function<void()> finish) {
    show();
    for (std::int64_t due = left; due >= 0;) {
        co_await wait(1);
        // Under an advertisement the game's time stands still, and the clock that only goes forward does not.
        due = leftByTheClock();
        while (left > std::max<std::int64_t>(due, 0)) {
            --left;
            show();
        }
    }
    finish();
}

} // namespace marvoni
