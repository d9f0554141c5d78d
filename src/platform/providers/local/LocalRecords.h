// Analytics and reminders that are only written down, each in a bounded file in the data directory.
#pragma once

#include "platform/providers/Analytics.h"
#include "platform/providers/Reminders.h"

namespace marvoni {

/// Keeps the latest events in "analytics.log".
class LocalAnalytics : public Analytics {
public:
    void checkDependencies(std::function<void(bool available)> done) override;
    void enableCollection() override { collecting = true; }
    void logEvent(const std::string& event, const std::string& parameter, const std::string& value) override;

private:
    bool collecting = false;
};

/// Lists the pending reminders in "reminders.log". Nothing shows them.
class LocalReminders : public Reminders {
public:
    void cancelAll() override;
    void schedule(const Reminder& reminder) override;
};

} // namespace marvoni
