/*
 * Writes events and reminders as tab-separated lines into logs that shed their oldest lines beyond
 * 32768 bytes. Each line starts with a local time: the present for an event, the due time for a
 * reminder.
 */
#include "platform/providers/local/LocalRecords.h"

#include "engine/Stage.h"
#include "platform/Files.h"
#include "platform/providers/local/ProviderScreens.h"

#include <ctime>

namespace marvoni {
namespace {

constexpr std::size_t largestFile = 32 << 10;
constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t secondsFromYearOneTo1970 = 62'135'596'800;

std::string remindersFile() {
    return device().dataDirectory() + "/reminders.log";
}

std::string localTimeIn(int seconds) {
    const std::time_t moment = device().localTicks() / ticksPerSecond - secondsFromYearOneTo1970 + seconds;
    // The ticks are local already, so gmtime_r is used, which applies no time zone of its own.
    std::tm parts{};
    gmtime_r(&moment, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", &parts)};
}

/// The oldest lines make room.
void appendLine(const std::string& file, const std::string& line) {
    std::string lines = readFile(file).value_or("") + line + '\n';
    // At 32800 bytes the search starts at 32 and the cut falls just after the next line end, so no
    // half line stays. The newline added above guarantees that one is found.
    if (lines.size() > largestFile)
        lines.erase(0, lines.find('\n', lines.size() - largestFile) + 1);
    writeFile(file, lines);
}

} // namespace

void LocalAnalytics::checkDependencies(std::function<void(bool available)> done) {
    LaterAnswers::give(0, [done] { done(true); });
}

void LocalAnalytics::logEvent(const std::string& event, const std::string& parameter, const std::string& value) {
    if (collecting)
        appendLine(device().dataDirectory() + "/analytics.log",
                   localTimeIn(0) + '\t' + event + '\t' + parameter + '\t' + value);
}

void LocalReminders::cancelAll() {
    removeFile(remindersFile());
}

void LocalReminders::schedule(const Reminder& reminder) {
    appendLine(remindersFile(), localTimeIn(reminder.delaySeconds) + '\t' + reminder.title + '\t' + reminder.message);
}

} // namespace marvoni
