/*
 * Passes each message to one current sink, which is standard error until setLogSink replaces it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace marvoni {
namespace {

void toStandardError(LogLevel level, const std::string& message) {
    const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

LogSink currentSink = toStandardError;

} // namespace

LogSink setLogSink(LogSink sink) {
    // Returning the old sink lets a caller put it back later. The new one must not be null, as it
    // is called unchecked.
    return std::exchange(currentSink, sink);
}

void logInfo(const std::string& message) {
    currentSink(LogLevel::info, message);
}

void logWarning(const std::string& message) {
    currentSink(LogLevel::warning, message);
}

void logError(const std::string& message) {
    currentSink(LogLevel::error, message);
}

} // namespace marvoni
