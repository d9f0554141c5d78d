// Whole files in the player's data directory: caches, journals and receipts.
#pragma once

#include <optional>
#include <string>

namespace marvoni {

bool isRegularFile(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
/// Replaces the file all at once or not at all, creating its directory if need be, and says whether it could.
bool writeFile(const std::string& path, const std::string& bytes);
void removeFile(const std::string& path);
/// Removes the regular files directly inside a directory, following no links. False when any is left.
bool removeFilesIn(const std::string& directory);

} // namespace marvoni
