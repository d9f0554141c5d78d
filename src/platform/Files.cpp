/*
 * Reads, replaces and removes whole files, reporting failure by return value where there is one to
 * report. Writing goes through a neighbouring partial file, so a reader finds the old content or
 * the new.
 */
#include "platform/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace marvoni {
namespace fs = std::filesystem;

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so opening alone does not prove that this is
    // a file.
    if (!file || !isRegularFile(path))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk may show only now; the check before renaming
    // must follow it.
    file.close();
    if (file)
        fs::rename(partial, path, error);
    const bool written = file && !error;
    if (!written)
        removeFile(partial);
    return written;
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool removeFilesIn(const std::string& directory) {
    std::error_code error;
    // A missing directory counts as emptied, but a link to a directory is refused. Subdirectories
    // are left alone and do not make the result false.
    const fs::file_status status = fs::symlink_status(directory, error);
    if (!fs::is_directory(status))
        return !fs::exists(status);
    const fs::directory_iterator entries(directory, error);
    bool emptied = !error;
    for (const fs::directory_entry& entry : entries)
        if (fs::is_regular_file(entry.symlink_status(error)))
            emptied &= fs::remove(entry, error);
    return emptied;
}

} // namespace marvoni
