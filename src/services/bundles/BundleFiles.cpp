/*
 * Checks bundles on their way to disk and from disk to the content provider, and derives the file
 * name for an address. Storing and mounting share one test of the bytes, so a file must pass the
 * same check again each time it is mounted.
 */
#include "services/bundles/BundleFiles.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/network/Download.h"
#include "platform/providers/Providers.h"

#include <algorithm>

namespace marvoni {
namespace {

// An empty result covers both cases: bytes that are no bundle, and a bundle without the wanted
// scene.
std::vector<std::string> scenesIfItHolds(const std::string& bytes, std::string_view scene) {
    std::vector<std::string> scenes = scenesOfBundle(bytes).value_or(std::vector<std::string>());
    if (!scene.empty() && std::ranges::find(scenes, scene) == scenes.end())
        scenes.clear();
    return scenes;
}

} // namespace

bool storeBundle(const Download& download, const std::string& file, std::string_view scene) {
    std::string problem = download.error();
    if (problem.empty() && scenesIfItHolds(download.bytes(), scene).empty())
        problem = "What arrived is not the bundle";
    // Each step runs only if no problem came before it, so the file is not touched until the
    // content has passed.
    if (problem.empty() && !writeFile(file, download.bytes()))
        problem = "The file cannot be written";
    if (!problem.empty())
        logWarning("cannot download " + file + ": " + problem);
    return problem.empty();
}

std::vector<std::string> mountBundleFile(const std::string& name, const std::string& file, std::string_view scene) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes)
        return {};
    std::vector<std::string> scenes = scenesIfItHolds(*bytes, scene);
    // The bytes are moved only after the check has read them. A refused mount counts as damage
    // too, and the file is deleted.
    if (!scenes.empty() && providers().content.mountBundle(name, std::move(*bytes)))
        return scenes;
    logWarning(file + " is damaged, and is deleted");
    removeFile(file);
    return {};
}

std::string dlcFileOf(const std::string& address) {
    const std::string path = address.substr(0, address.find('?'));
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
    // "packs/t6.zip?v=2" gives "t6.zip".
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    // The name becomes part of a local path: ".." would lead out of the DLC directory, and a
    // backslash or colon has a meaning of its own in Windows paths.
    if (name.empty() || name == "." || name == ".." || std::ranges::any_of(name, isOdd))
        return "";
    return device().dataDirectory() + "/DLC/" + name;
}

} // namespace marvoni
