// A countdown in real time that goes on while the game is closed: the energy refill, the wheel's cooldown, the cupcake
// batch. Its owner calls `save` on pause and destruction, and `restore` on start and resume.
#pragma once

#include "core/Key.h"
#include "engine/time/Routine.h"

namespace marvoni {

/// Stores the present moment as milliseconds of the local clock, in decimal.
void storeMoment(Key key);
/// Whole seconds since a stored moment. One that is unreadable, or lies ahead because the clock went back, gives 0.
std::int64_t secondsSinceMoment(Key key);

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
    void save() const;
    void restore();

    /// Calls `show` at once and after every second, and `finish` a second after showing zero.
    Routine tick(std::function<void()> show, std::function<void()> finish);

private:
    Key runningKey;
    Key momentKey;
    Key secondsKey;
    int left = 0;
};

} // namespace marvoni
