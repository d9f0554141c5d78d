// Reads the files that scenes name, and keeps the recent ones at hand: a player goes back and forth between two scenes.
#pragma once

#include "engine/content/Data.h"
#include "engine/content/Picture.h"

#include <map>
#include <unordered_map>

namespace marvoni {

class Library {
public:
    explicit Library(const Resources& resources) : resources(resources) {}

    // All of these throw ContentError.
    std::string locate(ContentKind kind, std::string_view name, const std::string& usingFile);
    /// `name` is a drawing and its variants, like "steak+raw".
    Picture picture(const std::string& name, const std::string& usingFile);
    const Data& json(const std::string& path);

    /// The file of every scene, by name.
    const std::map<std::string, std::string>& scenes();
    /// Changes when files have come or gone, and all that was read is forgotten.
    int revision();
    /// Call at each scene change: drops what the last few scenes have not asked for and nothing else holds.
    void age();

private:
    template <class Value>
    struct Recent {
        Value value;
        int lastUsed = 0;
    };

    const Resources& resources;
    int knownRevision = -1;
    int sceneChanges = 0;
    std::map<std::string, std::string> sceneFiles;
    std::unordered_map<std::string, std::string> paths;
    std::unordered_map<std::string, Recent<Picture>> pictures;
    std::unordered_map<std::string, Recent<Data>> documents;
};

} // namespace marvoni
