/*
 * A request is only noted; `advance` then prepares the new scene beside the running one and swaps
 * them when it is due. `check` and `place` use the same kind of builder, but finish it in one go.
 * Scenes opened by name share a small store of expanded blueprints, emptied when the library's
 * revision changes.
 */
#include "engine/scenes/Scenes.h"

#include "engine/Faults.h"
#include "engine/World.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scenes/SceneBuilder.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr int gradualSteps = 12;
constexpr std::size_t blueprintsKept = 2;

} // namespace

Scenes::Scenes(World& world) : library(world.host.resources), world(world) {}

Scenes::~Scenes() = default;

void Scenes::request(Request wanted) {
    pending = std::move(wanted);
    stepsLoading = 0;
    // A half-built scene is thrown away, even if the same one is asked for again.
    builder.reset();
}

float Scenes::progress() const {
    return std::min(1.0f, static_cast<float>(stepsLoading) / gradualSteps);
}

void Scenes::advance() {
    if (!pending)
        return;
    // A gradual load fills 1/12 of the fields in its first call and all by the twelfth, and
    // changes in the thirteenth, so full progress is visible for a step. Any other load fills and
    // changes in one call.
    const bool isDue = !pending->gradually || stepsLoading >= gradualSteps;
    stepsLoading = isDue ? gradualSteps : stepsLoading + 1;
    try {
        if (!builder)
            builder = std::make_unique<SceneBuilder>(blueprintOf(pending->name), library, world.registry);
        builder->fillIn(progress());
    } catch (const std::exception& error) {
        // A broken scene ends the load, and the running one stays as it is.
        pending.reset();
        builder.reset();
        reportFault(nullptr, error.what());
        return;
    }
    if (isDue)
        change();
}

void Scenes::change() {
    // Both are emptied before the swap, so a request made while it runs is kept and not wiped
    // afterwards.
    std::string name = std::exchange(pending, std::nullopt)->name;
    world.lifecycle->replaceScene(std::exchange(builder, nullptr)->takeRoot(), [&] {
        world.host.saved.commit();
        world.clock.scale = 1;
        current = std::move(name);
        ++changeCount;
        library.age();
    });
}

std::shared_ptr<const Blueprint> Scenes::blueprintOf(const std::string& name) {
    if (std::exchange(recentRevision, library.revision()) != library.revision())
        recent.clear();
    if (!exists(name))
        throw ContentError("no scene \"" + name + '"');
    const std::string file = library.scenes().at(name);

    const auto known = std::ranges::find(recent, file, &Blueprint::file);
    if (known != recent.end()) {
        // A blueprint in use moves to the end, so the front is the one unused for longest: with
        // [a, b], asking for a gives [b, a], and a new c then pushes out b.
        std::rotate(known, known + 1, recent.end());
        return recent.back();
    }
    const Data scene = Data::load(world.host.resources, file);
    if (!scene.find("objects"))
        throw ContentError(file + ": has no \"objects\"");
    recent.push_back(std::make_shared<Blueprint>(expandObjects(library, scene["objects"])));
    if (recent.size() > blueprintsKept)
        recent.erase(recent.begin());
    return recent.back();
}

std::set<std::string> Scenes::check(const std::string& name) {
    SceneBuilder trial(blueprintOf(name), library, world.registry);
    trial.fillIn(1);
    return trial.filesUsed();
}

Ref<Object> Scenes::place(const Data& object, Ref<Node> parent) {
    SceneBuilder placed(std::make_shared<Blueprint>(expandObjects(library, object)), library, world.registry);
    placed.fillIn(1);
    Lifecycle& lifecycle = *world.lifecycle;
    return lifecycle.insertChildren(placed.takeRoot(), parent ? *parent->object() : lifecycle.scene());
}

} // namespace marvoni
