// Knows which scene is running, and changes to another at once or over several steps.
#pragma once

#include "engine/content/Library.h"
#include "engine/objects/Object.h"

#include <memory>
#include <set>

namespace marvoni {

class SceneBuilder;
class World;
struct Blueprint;

class Scenes {
public:
    struct Request {
        std::string name;
        bool gradually = false;
    };

    explicit Scenes(World& world);
    ~Scenes();

    Library library;

    const std::string& currentName() const { return current; }
    /// How many scenes have been loaded so far.
    int changes() const { return changeCount; }
    bool exists(const std::string& name) { return library.scenes().contains(name); }

    /// In place of any load that is under way.
    void request(Request wanted);
    bool isLoading() const { return pending.has_value(); }
    float progress() const;
    /// At the end of each step.
    void advance();

    /// Builds a scene without running it and names every file that it needs. Throws ContentError when it is broken.
    std::set<std::string> check(const std::string& name);
    /// Adds one object, written as in a scene, to the running scene or under `parent`. Its references reach only what
    /// lies inside it. Throws ContentError.
    Ref<Object> place(const Data& object, Ref<Node> parent = nullptr);

private:
    std::shared_ptr<const Blueprint> blueprintOf(const std::string& name);
    void change();

    World& world;
    std::string current;
    int changeCount = 0;
    std::optional<Request> pending;
    int stepsLoading = 0;
    std::unique_ptr<SceneBuilder> builder;
    /// The newest last.
    std::vector<std::shared_ptr<const Blueprint>> recent;
    int recentRevision = -1;
};

} // namespace marvoni
