#include "packer/Packer.h"

#include "engine/content/Library.h"
#include "engine/scenes/Blueprint.h"
#include "services/bundles/BundleScenes.h"

namespace marvoni {
namespace {

constexpr ContentKind clipFiles{"clips", ".json"};

/// Answers from one listing, since nearly every name that is tried is not a file and the disk is slow to say so.
class Listed : public Resources {
public:
    explicit Listed(const Resources& source) : source(source), listing(source.files()) {}

    bool exists(const std::string& path) const override { return std::ranges::binary_search(listing, path); }
    std::optional<std::string> read(const std::string& path) const override { return source.read(path); }
    std::vector<std::string> files() const override { return listing; }
    int revision() const override { return 0; }

private:
    const Resources& source;
    std::vector<std::string> listing;
};

/// Collects the files that a scene may use. It knows no component, so it takes every text that names a file for a use
/// of it: now and then one too many, never one too few.
class Uses {
public:
    Uses(const Resources& content, Library& library) : content(content), library(library) {}

    FileSet ofScene(const std::string& file) && {
        files.insert(file);
        const Blueprint scene = expandObjects(library, Data::load(content, file)["objects"]);
        files.insert(scene.prefabs.begin(), scene.prefabs.end());
        follow(scene.objects);
        return std::move(files);
    }

private:
    void follow(const Data& data) {
        for (const Data& part : data)
            follow(part);
        if (data.isString() && followed.emplace(data.file(), data.toString()).second)
            for (const std::string& name : expandBraces(data.toString()))
                followName(name, data.file());
    }

    void followName(const std::string& name, const std::string& usingFile) {
        followDrawing(name, usingFile);
        if (const auto sound = findContent(content, soundFiles, name, usingFile))
            files.insert(*sound);
        if (const auto clips = findContent(content, clipFiles, name, usingFile); clips && files.insert(*clips).second)
            follow(Data::load(content, *clips));
    }

    void followDrawing(const std::string& name, const std::string& usingFile) {
        const auto file = findContent(content, drawingFiles, name.substr(0, name.find('+')), usingFile);
        if (!file || !files.insert(*file).second)
            return;
        const std::vector<std::string> pieces = split(*content.read(*file), '"');
        for (std::size_t index = 1; index < pieces.size(); ++index)
            if (pieces[index - 1].ends_with("href=") && !pieces[index].starts_with('#'))
                followDrawing(pieces[index], *file);
    }

    const Resources& content;
    Library& library;
    FileSet files;
    std::set<std::pair<std::string, std::string>> followed;
};

bool isShipped(const std::string& file) {
    // The level builder's plans are sources, like the scores.
    if (file.ends_with("/levels.json") || file.ends_with("/roads.json"))
        return false;
    return file.ends_with(".json") || file.ends_with(".svg") || file.ends_with(".ogg") || file.ends_with(".ttf");
}

bool isDownloaded(const std::string& scene) {
    return tableBundleOf(scene) || std::ranges::count(levelMapBundleScenes, scene) > 0;
}

/// No scene names a restaurant's tune: the sound manager has its path.
std::string tuneBeside(const std::string& sceneFile) {
    return sceneFile.substr(0, sceneFile.rfind('/')) + "/sound/tune.ogg";
}

} // namespace

PackingPlan planPacks(const Resources& source) {
    const Listed content(source);
    PackingPlan plan;
    Library library(content);
    FileSet bundled;
    for (const auto& [scene, file] : library.scenes()) {
        FileSet used = Uses(content, library).ofScene(file);
        if (tableBundleOf(scene) && content.exists(tuneBeside(file)))
            used.insert(tuneBeside(file));
        (isDownloaded(scene) ? bundled : plan.builtIn).insert(used.begin(), used.end());
        if (isDownloaded(scene))
            plan.bundles[scene] = std::move(used);
    }
    for (const std::string& file : content.files())
        if (isShipped(file) && (file.starts_with("common/") || !bundled.contains(file)))
            plan.builtIn.insert(file);
    for (auto& [scene, files] : plan.bundles)
        std::erase_if(files, [&](const std::string& file) { return plan.builtIn.contains(file); });
    return plan;
}

} // namespace marvoni
