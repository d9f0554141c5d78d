/*
 * Checks and packs zip bundles wholly in memory with libzip. Reading accepts an archive only after
 * going through every entry, and collects scene names on the way; one bad entry rejects the whole.
 * Packing fixes whatever could vary between runs, such as order and dates, and throws on failure.
 */
#include "platform/Bundle.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace marvoni {
namespace {

constexpr std::string_view sceneEnding = ".scene.json";
constexpr zip_int64_t largestUnpackedSize = 256 << 20;
// A zip date holds the years since 1980 from bit 9, the month from bit 5 and the day below, so 1
// January 1980 is 0 + 32 + 1 = 33.
constexpr zip_uint16_t firstDayOf1980 = 1 << 5 | 1;
constexpr zip_uint32_t quickCompression = 3;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A successful open takes over the caller's hold on the source. The extra hold lets the Source and
// the Archive each release their own, and keeps the memory readable after the archive closes. A
// failed open takes nothing, so nothing is added.
Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

bool isPlainPath(const std::string& path) {
    // Slashes at both ends let one search find a step anywhere: "a/.." becomes "/a/../" and is
    // refused, while "..a" passes.
    const std::string enclosed = '/' + path + '/';
    return !path.empty() && path.front() != '/' && path.find_first_of("\\:") == std::string::npos &&
           enclosed.find("/../") == std::string::npos && enclosed.find("/./") == std::string::npos;
}

/// Reads a file to its end, where libzip compares the checksum, and takes its size from `allowance`.
bool isSound(zip_t* archive, zip_int64_t index, zip_int64_t& allowance) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    char piece[16384];
    // The allowance is shared by all entries and counts bytes really unpacked, not the sizes the
    // zip claims. Reading stops soon after it goes below zero.
    while (file && allowance >= 0) {
        const zip_int64_t size = zip_fread(file.get(), piece, sizeof piece);
        if (size <= 0)
            return size == 0;
        allowance -= size;
    }
    return false;
}

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot pack a bundle");
}

} // namespace

std::optional<std::vector<std::string>> scenesOfBundle(const std::string& bytes) {
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Archive archive = open(source, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive)
        return std::nullopt;

    std::vector<std::string> scenes;
    zip_int64_t allowance = largestUnpackedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (!name || !isPlainPath(name) || !isSound(archive.get(), index, allowance))
            return std::nullopt;
        std::string_view fileName = name;
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so nothing is cut.
        // "maps/Town.scene.json" yields "Town".
        fileName.remove_prefix(fileName.rfind('/') + 1);
        if (fileName.ends_with(sceneEnding))
            scenes.emplace_back(fileName.substr(0, fileName.size() - sceneEnding.size()));
    }
    if (scenes.empty())
        return std::nullopt;
    return scenes;
}

std::string packBundle(const std::map<std::string, std::string>& files) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = open(memory, ZIP_TRUNCATE);
    require(archive && !files.empty());
    for (const auto& [path, bytes] : files) {
        // The bytes are not copied and are read only when the archive closes, so the files must
        // stay alive and unchanged until then.
        zip_source_t* file = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), file, ZIP_FL_ENC_UTF_8);
        require(index >= 0);
        const bool compressedAlready = path.ends_with(".ogg");
        zip_set_file_compression(archive.get(), index, compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 quickCompression);
        zip_file_set_dostime(archive.get(), index, 0, firstDayOf1980, 0);
    }
    // If closing fails, the archive is still owned here and is discarded as the exception leaves.
    // Only after success may it be released.
    require(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release()); // Closing freed it.

    zip_stat_t packed;
    require(zip_source_stat(memory.get(), &packed) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(packed.size, '\0');
    require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()));
    zip_source_close(memory.get());
    return bytes;
}

} // namespace marvoni
