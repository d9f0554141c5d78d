// A countdown in real time that goes on while the game is closed: the energy refill, the wheel's cooldown, the cupcake
// batch. Its owner calls `save` on pause and destruction, and `restore` on start and resume.
//
// A clock set back must neither pay nor lock anyone out. So the moment it stores never moves backwards: while the
// clock lags behind the last one stored, the countdown goes on from there by the seconds played, and the time away
// counts again once the clock has caught up.
#pragma once

#include "core/Key.h"
#include "engine/time/Routine.h"

namespace marvoni {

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

    /// Calls `show` at once and after every second, and `finish` a second after showing zero.
    Routine tick(std::function<void()> show, std::function<void()> finish);

private:
    /// Milliseconds: the clock, but never before the moment last stored, nor before where the seconds counted down
    /// since then have brought it.
    std::int64_t reached() const;
    void store(std::int64_t moment);

    Key runningKey;
    Key momentKey;
    Key secondsKey;
    int left = 0;
    /// The moment `left` was last read or stored at, and its value then.
    std::int64_t countedAt = 0;
    int leftWhenCounted = 0;
};

} // namespace marvoni
