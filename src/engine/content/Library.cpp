/*
 * Finds content by name and caches what was read from it. Each lookup by name goes through
 * revision(), which empties all the caches when the resources have changed, while age() drops
 * pictures and documents that have gone unused for a while. A reference from json() or scenes()
 * therefore holds only until one of those two discards its entry.
 */
#include "engine/content/Library.h"

#include "engine/content/PictureSource.h"
#include "engine/host/Host.h"

#include <fmt/core.h>

namespace marvoni {
namespace {

constexpr std::string_view sceneEnding = ".scene.json";
constexpr int scenesRemembered = 3;

// Counts across every Library, so a picture composed again after being dropped gets a new serial.
int picturesMade = 0;

} // namespace

int Library::revision() {
    if (knownRevision == resources.revision())
        return knownRevision;
    paths.clear();
    pictures.clear();
    documents.clear();
    sceneFiles.clear();
    for (const auto& path : resources.files()) {
        // Without a slash rfind gives npos, and adding one wraps it to 0. For "x/town.scene.json"
        // start is 2 and the length 17 - 11 - 2 = 4, which leaves "town".
        const auto start = path.rfind('/') + 1;
        if (path.ends_with(sceneEnding))
            sceneFiles.emplace(path.substr(start, path.size() - sceneEnding.size() - start), path);
    }
    return knownRevision = resources.revision();
}

const std::map<std::string, std::string>& Library::scenes() {
    revision();
    return sceneFiles;
}

std::string Library::locate(ContentKind kind, std::string_view name, const std::string& usingFile) {
    revision();
    std::string question = usingFile;
    question.append(":").append(kind.folder).append(":").append(name);
    if (const auto known = paths.find(question); known != paths.end())
        return known->second;
    const auto path = findContent(resources, kind, name, usingFile);
    if (!path)
        throw ContentError(fmt::format("no \"{}\" in {}/", name, kind.folder));
    return paths[question] = *path;
}

Picture Library::picture(const std::string& name, const std::string& usingFile) {
    const auto plus = std::min(name.find('+'), name.size());
    // Must come before the reference into pictures is taken, since locate() may clear that map.
    const auto path = locate(drawingFiles, std::string_view(name).substr(0, plus), usingFile);
    const auto fullName = path + name.substr(plus);
    auto& recent = pictures[fullName];
    if (!recent.value) {
        auto drawing = composeDrawing(resources, path, split(name.substr(plus), '+'));
        recent.value = Picture(std::make_shared<PictureSource>(fullName, std::move(drawing), ++picturesMade));
    }
    recent.lastUsed = sceneChanges;
    return recent.value;
}

const Data& Library::json(const std::string& path) {
    auto& recent = documents[path];
    if (recent.value.isNull())
        recent.value = Data::load(resources, path);
    recent.lastUsed = sceneChanges;
    return recent.value;
}

void Library::age() {
    ++sceneChanges;
    // An entry last used at count 5 survives count 8 (5 < 5 fails) and goes at 9.
    const auto isStale = [this](const auto& entry) { return entry.second.lastUsed < sceneChanges - scenesRemembered; };
    // A picture that a long-lived service still holds is kept too, so that the next scene that names it gets the
    // same one rather than a second copy.
    std::erase_if(pictures, [&](const auto& entry) { return isStale(entry) && !entry.second.value.isShared(); });
    std::erase_if(documents, isStale);
}

} // namespace marvoni
