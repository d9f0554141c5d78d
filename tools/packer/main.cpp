// Packs the game's data: packer OUT LOW SOURCE...
// It writes OUT/builtin.zip and OUT/bundles/{high,low}/<scene>.zip from the source directories. LOW holds smaller
// versions of some of their files, which take their place in the low-quality bundles.
#include "engine/Log.h"
#include "packer/Packer.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "services/bundles/BundleScenes.h"

#include <algorithm>
#include <stdexcept>

namespace marvoni {
namespace {

using Contents = std::map<std::string, std::string>;

Contents contentsOf(const FileSet& files, const Resources& content) {
    Contents contents;
    // The plan's names must all be readable from the same content: value() throws on one that is
    // not, which ends the packing.
    for (const std::string& file : files)
        contents[file] = content.read(file).value();
    return contents;
}

/// "Table 6" gives "table-6.zip".
std::string bundleFileOf(std::string scene) {
    std::ranges::transform(scene, scene.begin(),
                           [](char letter) { return letter == ' ' ? '-' : std::tolower(letter); });
    return scene + ".zip";
}

void write(const std::string& file, const std::string& bytes) {
    if (readFile(file) != bytes && !writeFile(file, bytes))
        throw std::runtime_error("cannot write " + file);
}

void pack(const std::string& out, const std::string& low, const std::vector<std::string>& sources) {
    const PhysfsResources content(sources);
    const PackingPlan plan = planPacks(content);
    // The plan leaves out a scene that the content does not have, so a smaller count than both
    // lists together shows that one is missing.
    if (plan.bundles.size() != tableBundleScenes.size() + levelMapBundleScenes.size())
        throw std::runtime_error("the content lacks a scene that the game downloads");
    Contents builtIn = contentsOf(plan.builtIn, content);

    std::size_t digest = 0;
    // Each step multiplies what came before, so the order of the calls counts. The maps and sets
    // walked here are sorted, which keeps that order the same from run to run.
    const auto digestAlso = [&](const std::string& bytes) { digest = digest * 31 + std::hash<std::string>()(bytes); };
    const auto writeBundle = [&](const std::string& file, const Contents& contents) {
        const std::string bytes = packBundle(contents);
        digestAlso(bytes);
        write(out + "/bundles/" + file, bytes);
    };
    for (const auto& [scene, files] : plan.bundles) {
        Contents contents = contentsOf(files, content);
        writeBundle("high/" + bundleFileOf(scene), contents);
        // The smaller versions overwrite the contents in place, so the high-quality bundle has to
        // be written before this. A file without a smaller version keeps its full bytes.
        for (auto& [file, bytes] : contents)
            bytes = readFile(low + '/' + file).value_or(bytes);
        writeBundle("low/" + bundleFileOf(scene), contents);
    }
    // Here the name is hashed with the bytes, so renaming a built-in file changes the digest too.
    for (const auto& [file, bytes] : builtIn)
        digestAlso(file + bytes);
    // Added only after the loop, so the digest does not cover itself. The bundles must be packed
    // earlier, because it covers their bytes as well.
    builtIn[contentDigestFile] = std::to_string(digest);
    write(out + "/builtin.zip", packBundle(builtIn));
}

} // namespace
} // namespace marvoni

int main(int count, char** arguments) try {
    if (count < 4)
        throw std::runtime_error("usage: packer OUT LOW SOURCE...");
    marvoni::pack(arguments[1], arguments[2], {arguments + 3, arguments + count});
} catch (const std::exception& error) {
    marvoni::logError(error.what());
    return 1;
}
