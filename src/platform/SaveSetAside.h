// Moving a damaged save out of the way, with its journal, so that a new one can be begun in its place; and back again
// when none can. Every move is checked, so that the player is told where the files lie whenever they are not where
// they were.
#pragma once

#include <functional>
#include <string>
#include <system_error>

namespace marvoni {

/// Moves a file, and answers why it could not. Tests hand in one that fails.
using Rename = std::function<std::error_code(const std::string& from, const std::string& to)>;
std::error_code renameOnDisk(const std::string& from, const std::string& to);

/// The damaged save could not be set aside. Nothing was moved, unless `astray` says where a file now lies.
class SetAsideFailed : public std::system_error {
public:
    SetAsideFailed(std::error_code error, std::string astray) : std::system_error(error), astray(std::move(astray)) {}

    /// Empty when the folder is as it was; otherwise words for the player, such as "its journal lies at ...".
    std::string astray;
};

/// Moves the file and its journal to the first free "damaged" name, which it answers. Throws SetAsideFailed.
std::string setAside(const std::string& file, const Rename& rename = renameOnDisk);

/// Undoes `setAside`, once what was begun in the file's place is gone. Answers nothing when it could, and otherwise
/// where the damaged save lies, in words for the player.
std::string putBack(const std::string& aside, const std::string& file, const Rename& rename = renameOnDisk);

} // namespace marvoni
