// The log: diagnostics for developers, one line each, on standard error unless somebody else listens.
#pragma once

#include <string>

namespace marvoni {

enum class LogLevel { info, warning, error };

using LogSink = void (*)(LogLevel level, const std::string& message);

/// Sends the log elsewhere and returns the sink that had it.
LogSink setLogSink(LogSink sink);

void logInfo(const std::string& message);
void logWarning(const std::string& message);
void logError(const std::string& message);

} // namespace marvoni
