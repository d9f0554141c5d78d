#include "platform/PhysfsResources.h"

#include "platform/Files.h"

#include <algorithm>
#include <memory>
#include <physfs.h>
#include <stdexcept>

namespace marvoni {
namespace {

constexpr int afterTheOthers = 1;
/// A damaged zip may claim any size.
constexpr PHYSFS_sint64 largestFile = 256 << 20;

std::string lastError() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

bool hasType(const std::string& path, PHYSFS_FileType type) {
    PHYSFS_Stat stat;
    return PHYSFS_stat(path.c_str(), &stat) && stat.filetype == type;
}

void collectFiles(const std::string& prefix, std::vector<std::string>& found) {
    const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(PHYSFS_enumerateFiles(prefix.c_str()),
                                                                   PHYSFS_freeList);
    for (char** name = names.get(); name && *name; ++name) {
        const std::string path = prefix + *name;
        if (hasType(path, PHYSFS_FILETYPE_REGULAR))
            found.push_back(path);
        else if (hasType(path, PHYSFS_FILETYPE_DIRECTORY))
            collectFiles(path + '/', found);
    }
}

/// Bytes in memory, which stay there for as long as any copy of this does.
struct SharedBytes : std::string_view {
    std::shared_ptr<const void> owner;
};

/// The whole zip, read once. A file that is replaced or cut short while the game runs, as a reinstall does, then
/// changes nothing in a game that has it already; one that the game only mapped would end it at the next read.
/// Empty for a directory, and for what cannot be read.
SharedBytes wholeFile(const std::string& path) {
    std::optional<std::string> bytes = readFile(path);
    if (!bytes)
        return {};
    const auto kept = std::make_shared<const std::string>(std::move(*bytes));
    return {*kept, kept};
}

/// PhysicsFS has a reader of memory too, but that of version 3.0 leaks a little at every unmount.
struct MemoryReader {
    SharedBytes bytes;
    std::size_t position = 0;

    static MemoryReader& of(PHYSFS_Io* io) { return *static_cast<MemoryReader*>(io->opaque); }

    static PHYSFS_sint64 read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 size) {
        const std::size_t copied = of(io).bytes.copy(static_cast<char*>(buffer), size, of(io).position);
        of(io).position += copied;
        return copied;
    }

    static int seek(PHYSFS_Io* io, PHYSFS_uint64 position) {
        if (position > of(io).bytes.size())
            return 0;
        of(io).position = position;
        return 1;
    }

    static void destroy(PHYSFS_Io* io) {
        delete &of(io);
        delete io;
    }

    static PHYSFS_Io* open(SharedBytes bytes) {
        return new PHYSFS_Io{.opaque = new MemoryReader{std::move(bytes)},
                             .read = read,
                             .seek = seek,
                             .tell = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return of(io).position; },
                             .length = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return of(io).bytes.size(); },
                             .duplicate = [](PHYSFS_Io* io) { return open(of(io).bytes); },
                             .destroy = destroy};
    }
};

bool mountFromMemory(const std::string& name, SharedBytes bytes) {
    PHYSFS_Io* reader = MemoryReader::open(std::move(bytes));
    const bool mounted = PHYSFS_mountIo(reader, name.c_str(), nullptr, afterTheOthers);
    if (!mounted)
        reader->destroy(reader);
    return mounted;
}

/// PhysicsFS picks the archive format by this name's ending, and unmounts by the whole of it.
std::string mountName(const std::string& bundle) {
    return "bundle " + bundle + ".zip";
}

} // namespace

PhysfsResources::PhysfsResources(const std::vector<std::string>& sources) {
    if (!PHYSFS_init(nullptr))
        throw std::runtime_error("cannot start PhysicsFS: " + lastError());
    try {
        for (const std::string& source : sources)
            mount(source);
    } catch (...) {
        PHYSFS_deinit();
        throw;
    }
}

PhysfsResources::~PhysfsResources() {
    PHYSFS_deinit();
}

void PhysfsResources::mount(const std::string& directoryOrZip) {
    // Left to itself, PhysicsFS reads a zip's directory from the disk a few bytes at a time.
    const SharedBytes zip = wholeFile(directoryOrZip);
    if (zip.empty() ? !PHYSFS_mount(directoryOrZip.c_str(), nullptr, afterTheOthers)
                    : !mountFromMemory(directoryOrZip, zip))
        throw std::runtime_error("cannot read the game's content from " + directoryOrZip + ": " + lastError());
    ++changes;
}

bool PhysfsResources::mountBundle(const std::string& name, std::string bytes) {
    unmountBundle(name);
    const auto kept = std::make_shared<const std::string>(std::move(bytes));
    if (!mountFromMemory(mountName(name), {*kept, kept}))
        return false;
    ++changes;
    return true;
}

void PhysfsResources::unmountBundle(const std::string& name) {
    if (PHYSFS_unmount(mountName(name).c_str()))
        ++changes;
}

bool PhysfsResources::exists(const std::string& path) const {
    return std::ranges::binary_search(listing(), path);
}

std::optional<std::string> PhysfsResources::read(const std::string& path) const {
    if (!exists(path))
        return std::nullopt;
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0 || size > largestFile)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size)
        return std::nullopt;
    return bytes;
}

std::vector<std::string> PhysfsResources::files() const {
    return listing();
}

const std::vector<std::string>& PhysfsResources::listing() const {
    if (listedAt != changes) {
        listed.clear();
        collectFiles("", listed);
        std::ranges::sort(listed);
        listedAt = changes;
    }
    return listed;
}

} // namespace marvoni
