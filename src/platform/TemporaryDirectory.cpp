/*
 * Keeps a uniquely named temporary directory on disk for its object's lifetime.
 */
#include "platform/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace marvoni {

TemporaryDirectory::TemporaryDirectory() : directory(std::filesystem::temp_directory_path() / "marvoni-XXXXXX") {
    // mkdtemp writes the unique name over the X's in `directory` itself.
    if (!mkdtemp(directory.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + directory);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // Failure is ignored, since a destructor must not throw.
    std::filesystem::remove_all(directory, ignored);
}

} // namespace marvoni
