// One run of the game: its objects, its time and its scenes. The window and the play-tester drive it a step at a time;
// the game's rules reach it through Stage.h. Only one exists at a time.
#pragma once

#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/content/Data.h"
#include "engine/time/Moments.h"

#include <memory>

namespace marvoni {

class Animations;
class Input;
class Lifecycle;
class Registry;
class Scenes;
class Scheduler;

struct Clock {
    std::uint64_t step = 0;
    double game = 0;
    double real = 0;
    float delta = 0;
    float scale = 1;
    bool held = false;
};

class World {
public:
    World(Host host, const Registry& registry, std::uint64_t seed);
    ~World();

    /// Quits: runs the destruction callbacks and saves what they store. The destructor does so too.
    void finish();

    /// One sixtieth of a second.
    void step();
    /// The game goes to the background and comes back. Whoever drives it takes no steps in between.
    void pause();
    void resume();
    /// Once a frame. A computer that goes to sleep gives no notice, so a leap of the wall clock counts as a resume.
    void watchWallClock();

    Host host;
    const Registry& registry;
    Random random;
    Clock clock;
    Moments moments;
    bool wantsToQuit = false;
    /// The faults so far, up to a limit.
    std::vector<std::string> faults;

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Animations> animations;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<Scenes> scenes;
    std::unique_ptr<Input> input;

private:
    bool isPaused = false;
    std::int64_t lastSeenTicks;
};

World& world();

} // namespace marvoni
