// A handle on one running property animation. Components start them (`moveTo`, `scaleTo`, ...) and set them up at once:
//
//     moveTo(item, bin->position(), 0.3f).ease(Ease::inBack).then([item] { item->destroy(); });
#pragma once

#include "engine/objects/Ref.h"

#include <coroutine>
#include <functional>

namespace marvoni {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    outCubic,
    inOutSine,
    inBack,
    outBack,
    inElastic,
    outElastic,
    outBounce
};

/// How far an eased movement has come when `share` of its time has passed.
float eased(Ease ease, float share);

class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::uint64_t id) : id(id) {}

    /// Fades and fills are linear unless told otherwise; the others slow down (`outQuad`).
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// Plays `count` times, each from the start.
    Tween loops(int count) const;
    /// Plays `count` times, every second one backwards.
    Tween backAndForth(int count) const;
    /// Runs whatever the time scale.
    Tween realTime() const;
    /// Called on completion, unless the component that started the animation is gone: capturing `this` is safe.
    Tween then(std::function<void()> completion) const;

    void kill() const;
    void pause() const;
    void resume() const;
    /// Back to the start value, paused.
    void rewind() const;

    // In a routine, `co_await` goes on at the moment of completion. If the animation is killed, the routine ends.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    std::uint64_t id = 0;
};

// These act on every animation of one target. An image or a text is the target of its own fades and fills; any other
// component stands for its object, the target of moves, turns and scales. An empty target is passed over.
void killAnimations(Ref<Node> target);
void pauseAnimations(Ref<Node> target);
void resumeAnimations(Ref<Node> target);
void rewindAnimations(Ref<Node> target);
bool isAnimating(Ref<Node> target);

void killAllAnimations();

} // namespace marvoni
