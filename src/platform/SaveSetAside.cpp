#include "platform/SaveSetAside.h"

#include "engine/Log.h"
#include "platform/Files.h"

#include <filesystem>

namespace marvoni {
namespace fs = std::filesystem;
namespace {

constexpr const char* journal = "-wal";

/// Whether anything is there, a link to nowhere included.
bool isTaken(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Moves the save and then its journal, or neither: a save without the journal it was written with loses what that
/// held. Answers the error, and where the journal lies if it could not be moved back; nothing when both moved.
std::pair<std::error_code, std::string> movePair(const std::string& from, const std::string& to, const Rename& rename) {
    const bool hasJournal = isTaken(from + journal);
    if (hasJournal)
        if (const std::error_code error = rename(from + journal, to + journal))
            return {error, ""};
    const std::error_code error = rename(from, to);
    if (!error || !hasJournal)
        return {error, ""};
    if (rename(to + journal, from + journal))
        return {error, "its journal lies at " + to + journal};
    return {error, ""};
}

} // namespace

std::error_code renameOnDisk(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::string setAside(const std::string& file, const Rename& rename) {
    std::string aside;
    for (int number = 1; aside.empty() || isTaken(aside) || isTaken(aside + journal); ++number)
        aside = file + ".damaged-" + std::to_string(number);
    if (auto [error, astray] = movePair(file, aside, rename); error)
        throw SetAsideFailed(error, std::move(astray));
    return aside;
}

std::string putBack(const std::string& aside, const std::string& file, const Rename& rename) {
    removeFile(file);
    removeFile(file + journal);
    const auto [error, astray] = movePair(aside, file, rename);
    if (!error)
        return "";
    logError("the damaged save cannot be put back: " + error.message());
    std::string where = "it could not be put back, and lies at " + aside;
    if (!astray.empty())
        return where + ", " + astray;
    return isTaken(aside + journal) ? where + " with its journal at " + aside + journal : where;
}

} // namespace marvoni
