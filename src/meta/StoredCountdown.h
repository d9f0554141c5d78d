// A countdown in real time that goes on while the game is closed: the energy refill, the wheel's cooldown, the cupcake
// batch. Its owner calls `save` on pause and destruction, and `restore` on start and resume.
//
// Its moments are in universal time, so a journey across time zones or a change to daylight saving moves nothing.
// Every second that the game runs counts, on any screen and under whatever holds the game's time, such as an
// advertisement, whatever the wall clock does. A clock set back must neither pay nor lock anyone out: the moment it
// stores never moves backwards, and while the clock lags behind the last one stored, the countdown goes on from there
// by the seconds the game has run. The time away counts again once the clock has caught up.
#pragma once

#include "core/Key.h"
#include "engine/time/Routine.h"

#include <functional>
#include <optional>

namespace marvoni {

/// A moment that the game stored under `key`, in milliseconds of universal time; nothing when it is missing or no date.
std::optional<std::int64_t> storedMoment(Key key);
/// Stores a moment, brought within the calendar.
void storeMoment(Key key, std::int64_t moment);

class StoredCountdown {
public:
    StoredCountdown(Key runningKey, Key momentKey, Key secondsKey)
        : runningKey(runningKey), momentKey(momentKey), secondsKey(secondsKey) {}

    bool isRunning() const;
    int secondsLeft() const { return left; }
    /// Like "1h:59m:5".
    std::string hoursText() const;
    /// Like "119:5".
    std::string minutesText() const;

    void begin(int seconds);
    void end();
    // These two do nothing unless it is running.
    void save();
    void restore();

    /// Whole seconds from a moment stored under another key up to where this countdown has come. One that is
    /// unreadable, or lies ahead, gives 0.
    std::int64_t secondsSince(Key key) const;
    /// Stores the moment it last stored under another key too.
    void copyMomentTo(Key key) const;

    /// Calls `show` at once and for every second after, and `finish` a second after showing zero. The seconds that
    /// passed while the game's time was held are shown in turn as soon as it runs again.
    Routine tick(std::function<void()> show, std::function<void()> finish);

private:
    /// The whole seconds left by the clock that only goes forward; below zero once it has stood at zero for a second.
    std::int64_t leftByTheClock() const;
    /// Records `left` as counted now, at `moment`.
    void counted(std::int64_t moment);
    /// Milliseconds: the clock, but never before the moment last stored, nor before where the seconds counted down or
    /// the time the game has run since then have brought it.
    std::int64_t reached() const;
    /// A moment stored under the moment key, moved on by the time the game has run since; 0 for nothing.
    std::int64_t carriedOn(std::optional<std::int64_t> moment) const;
    void store(std::int64_t moment);

    Key runningKey;
    Key momentKey;
    Key secondsKey;
    int left = 0;
    /// The moment `left` was last read or stored at, the clock that only goes forward then, and its value then.
    std::int64_t countedAt = 0;
    std::int64_t steadyWhenCounted = 0;
    int leftWhenCounted = 0;
};

} // namespace marvoni
