#include "meta/StoredCountdown.h"

#include "engine/Stage.h"

#include <algorithm>
#include <charconv>

namespace marvoni {
namespace {

std::int64_t millisecondsNow() {
    constexpr int ticksPerMillisecond = 10'000;
    return device().localTicks() / ticksPerMillisecond;
}

} // namespace

void storeMoment(Key key) {
    saved().setString(key, std::to_string(millisecondsNow()));
}

std::int64_t secondsSinceMoment(Key key) {
    const std::string text = saved().getString(key);
    const char* const textEnd = text.data() + text.size();
    std::int64_t moment = 0;
    const auto [numberEnd, error] = std::from_chars(text.data(), textEnd, moment);
    if (error != std::errc() || numberEnd != textEnd || moment < 0)
        return 0;
    return std::max<std::int64_t>(0, millisecondsNow() - moment) / 1000;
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

void StoredCountdown::begin(int seconds) {
    left = seconds;
    saved().setInt(runningKey, 1);
    save();
}

void StoredCountdown::end() {
    left = 0;
    saved().setInt(runningKey, 0);
}

void StoredCountdown::save() const {
    if (!isRunning())
        return;
    storeMoment(momentKey);
    saved().setInt(secondsKey, left);
}

void StoredCountdown::restore() {
    if (isRunning())
        left = static_cast<int>(std::max<std::int64_t>(0, saved().getInt(secondsKey) - secondsSinceMoment(momentKey)));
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
