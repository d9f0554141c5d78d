/*
 * Runs the game in fixed steps and holds the pointer through which the rest of the engine finds
 * the one world. A step moves the clock, runs starts, updates, scheduled work and animations, and
 * then destroys, changes scene, frees and saves. Pausing and resuming send callbacks to the shown
 * components, and a leap of the wall clock counts as a resume.
 */
#include "engine/World.h"

#include "engine/Faults.h"
#include "engine/Log.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scenes/Scenes.h"
#include "engine/time/Animations.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Input.h"

namespace marvoni {
namespace {

constexpr std::size_t mostFaultsKept = 200;
/// Five seconds, which no frame takes.
constexpr std::int64_t shortestSleepTicks = 50'000'000;

World* running = nullptr;

void tellEveryone(void (Component::*callback)()) {
    for (const auto component : findAll<Component>())
        if (component && component->isShown())
            guarded(component.get(), [&] { (*component.*callback)(); });
}

} // namespace

World& world() {
    if (!running)
        throw Fault("the game is not running");
    return *running;
}

World::World(Host host, const Registry& registry, std::uint64_t seed)
    : host(host), registry(registry), random(seed), moments(host.device), lastSeenTicks(host.device.universalTicks()) {
    if (running)
        throw std::logic_error("only one world can run at a time");
    // Set before the parts are built, so that their constructors can already call world(). The
    // scheduler comes first because animations and lifecycle are handed a reference to it.
    running = this;
    scheduler = std::make_unique<Scheduler>(clock);
    animations = std::make_unique<Animations>(clock, *scheduler);
    lifecycle = std::make_unique<Lifecycle>(*scheduler);
    scenes = std::make_unique<Scenes>(*this);
    input = std::make_unique<Input>();
}

void World::finish() {
    // Countdowns must first catch up with the time away, or they would be saved as if none had passed.
    if (std::exchange(isPaused, false))
        tellEveryone(&Component::onResume);
    lifecycle->destroyEverything();
    host.saved.commit();
}

World::~World() {
    finish();
    scheduler->sweep();
    scenes.reset();
    animations.reset();
    lifecycle.reset();
    // Cleared last, so that world() still works while the parts above are torn down. The scheduler
    // outlives them, as it goes with the members after this body.
    running = nullptr;
}

void World::step() {
    ++clock.step;
    // At scale 0.5 a step lasts 0.5 / 60, about 0.0083 game seconds; while time is held it lasts
    // 0.
    clock.delta = clock.held ? 0 : clock.scale / stepsPerSecond;
    clock.game += clock.delta;
    clock.real += 1.0 / stepsPerSecond;

    lifecycle->runStarts();
    lifecycle->runUpdates();
    scheduler->run();
    animations->update();
    // A second round, for what the updates, scheduled work and animations of this step have
    // created.
    lifecycle->runStarts();
    lifecycle->destroyDoomed();
    scenes->advance();
    // What a new scene throws away as it starts is never seen.
    lifecycle->destroyDoomed();

    scheduler->sweep();
    lifecycle->freeDestroyed();
    host.saved.commit();
}

void World::pause() {
    isPaused = true;
    input->liftAll();
    tellEveryone(&Component::onPause);
    host.audio.setPaused(true);
    // Comes after the callbacks, so that what they store on pausing is saved too.
    host.saved.commit();
}

void World::resume() {
    isPaused = false;
    // Without this, watchWallClock would see the time away as a leap and resume a second time.
    lastSeenTicks = host.device.universalTicks();
    host.audio.setPaused(false);
    tellEveryone(&Component::onResume);
}

void World::watchWallClock() {
    const std::int64_t now = host.device.universalTicks();
    // The exchange stores the new reading and yields the old one. A clock set back gives a
    // negative difference and no resume.
    if (now - std::exchange(lastSeenTicks, now) > shortestSleepTicks)
        resume();
}

void reportFault(const Node* where, const std::string& what) {
    const auto message = where ? where->path() + ": " + what : what;
    logError("fault: " + message);
    // Past the limit a fault is still logged but no longer kept, and without a world it is only
    // logged.
    if (running && running->faults.size() < mostFaultsKept)
        running->faults.push_back(message);
}

} // namespace marvoni
