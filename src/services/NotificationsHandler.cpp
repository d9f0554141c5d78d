/*
 * Books reminders with the platform's provider, all through remind, which fixes the sound, light
 * and icon settings and leaves delay, text and small icon to the caller. On start the handler
 * clears whatever is pending and books the invitation 23 hours ahead, so each new start moves it
 * back. The other two reminders are offered as schema actions and are not booked by the start.
 */
#include "services/NotificationsHandler.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "platform/providers/Providers.h"

#include <climits>

namespace marvoni {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;

// The identifier is drawn at random and not kept, so a single reminder cannot be withdrawn from
// here later; cancelAll clears them together.
void remind(int delaySeconds, const char* title, const char* message, ReminderIcon icon) {
    providers().reminders.schedule({.id = randomInt(0, INT_MAX),
                                    .delaySeconds = delaySeconds,
                                    .title = title,
                                    .message = message,
                                    .ticker = "Ticker",
                                    .sound = true,
                                    .vibrate = true,
                                    .light = true,
                                    .smallIcon = icon,
                                    .smallIconColour = {0, 0.5f, 0, 1},
                                    .largeIcon = "app_icon"});
}

} // namespace

void NotificationsHandler::describe(Schema<NotificationsHandler>& schema) {
    schema.action("DefaultNotification", &NotificationsHandler::DefaultNotification)
        .action("BellDailyRewNotification", &NotificationsHandler::BellDailyRewNotification)
        .action("MessageDailyRewNotification", &NotificationsHandler::MessageDailyRewNotification);
}

void NotificationsHandler::onStart() {
    // Cancelling has to come first: after DefaultNotification it would remove the reminder just
    // booked, and without it every start would add one more.
    providers().reminders.cancelAll();
    DefaultNotification();
}

void NotificationsHandler::DefaultNotification() {
    remind(23 * hour, "Marvoni", "Customer are hungry! Please serve them!", ReminderIcon::heart);
}

void NotificationsHandler::BellDailyRewNotification() {
    logInfo("I Got Call");
    remind(10 * minute, "Energy Restored", "Come and serve the Customers!", ReminderIcon::bell);
}

void NotificationsHandler::MessageDailyRewNotification() {
    remind(7, "Daily Reward", "GO Grab Your Daily Reward", ReminderIcon::message);
}

} // namespace marvoni
