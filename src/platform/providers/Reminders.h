// What the game needs of the system's local notifications.
#pragma once

#include <string>

namespace marvoni {

enum class ReminderIcon { bell, clock, event, heart, message, star };

struct Reminder {
    int id = 0;
    int delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    ReminderIcon smallIcon = ReminderIcon::bell;
    /// Red, green, blue and alpha, from 0 to 1.
    float smallIconColour[4] = {};
    std::string largeIcon;
};

class Reminders {
public:
    virtual ~Reminders() = default;

    virtual void cancelAll() = 0;
    virtual void schedule(const Reminder& reminder) = 0;
};

} // namespace marvoni
