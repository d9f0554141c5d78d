// Runs the property animations, in the order in which they were made.
#pragma once

#include "engine/objects/Component.h"

#include <memory>

namespace marvoni {

class Scheduler;
struct Clock;

struct Animation {
    /// Sets the property for a share of the way. The first call comes before any change, so it can read the start.
    using Apply = std::function<void(float share)>;

    std::uint64_t id = 0;
    Ref<Node> target;
    Ref<Component> owner;
    float seconds = 0;
    Ease ease = Ease::linear;
    Apply apply;
    bool endsWithOwner = false;

    float delay = 0;
    int loops = 1;
    bool backAndForth = false;
    bool realTime = false;
    std::function<void()> completion;
    /// The routine that awaits it, or 0.
    std::uint64_t waiter = 0;

    std::uint64_t madeAtStep = 0;
    double elapsed = 0;
    bool begun = false;
    bool paused = false;
    bool ended = false;

    void rewind();
};

class Animations {
public:
    Animations(const Clock& clock, Scheduler& scheduler) : clock(clock), scheduler(scheduler) {}

    Tween add(Animation animation);
    /// Null once it has ended.
    Animation* find(std::uint64_t id) const;
    std::vector<Animation*> allOf(Ref<Node> target) const;
    void kill(Animation& animation);
    void killAll();
    void update();

    /// An image or a text for its own sake; the object of any other component.
    static Ref<Node> targetOf(Ref<Node> node);

private:
    void advance(Animation& animation);
    void complete(Animation& animation);

    const Clock& clock;
    Scheduler& scheduler;
    /// In order of id.
    std::vector<std::unique_ptr<Animation>> running;
};

} // namespace marvoni
