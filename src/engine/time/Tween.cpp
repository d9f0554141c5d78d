/*
 * Carries out what a handle asks by looking its animation up by id in the world's list. A handle
 * holds nothing but the id, so copies act on the same animation, and a call whose id is no longer
 * found does nothing. The setters return a handle with the same id for chaining. The functions for
 * a whole target do the same to every animation that `allOf` yields.
 */
#include "engine/time/Tween.h"

#include "engine/World.h"
#include "engine/time/Animations.h"
#include "engine/time/Scheduler.h"

namespace marvoni {
namespace {

Animations& animations() {
    return *world().animations;
}

template <class Change>
Tween change(std::uint64_t id, const Change& change) {
    // Looked up afresh on each call, so no handle keeps a pointer to an animation that may be
    // gone.
    if (Animation* animation = animations().find(id))
        change(*animation);
    return Tween(id);
}

} // namespace

Tween Tween::ease(Ease ease) const {
    return change(id, [&](Animation& animation) { animation.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return change(id, [&](Animation& animation) { animation.delay = seconds; });
}

Tween Tween::loops(int count) const {
    // `forever`, which is -1, is stored like any other count.
    return change(id, [&](Animation& animation) { animation.loops = count; });
}

Tween Tween::backAndForth(int count) const {
    // Two settings make this up: the flag for turning round, and the count, which `loops` stores.
    change(id, [](Animation& animation) { animation.backAndForth = true; });
    return loops(count);
}

Tween Tween::realTime() const {
    return change(id, [](Animation& animation) { animation.realTime = true; });
}

Tween Tween::then(std::function<void()> completion) const {
    // `change` calls the lambda at once and at most once, so moving out of the captured parameter
    // is sound.
    return change(id, [&](Animation& animation) { animation.completion = std::move(completion); });
}

void Tween::kill() const {
    change(id, [](Animation& animation) { animations().kill(animation); });
}

void Tween::pause() const {
    change(id, [](Animation& animation) { animation.paused = true; });
}

void Tween::resume() const {
    change(id, [](Animation& animation) { animation.paused = false; });
}

void Tween::rewind() const {
    change(id, [](Animation& animation) { animation.rewind(); });
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
    // The routine sleeps without a time to wake at, and the animation keeps its id so that it can
    // be woken through `Scheduler::wake`.
    if (Animation* animation = animations().find(id))
        animation->waiter = world().scheduler->suspendUntilWoken(waiting);
    else
        nextStep().await_suspend(waiting);
}

void killAnimations(Ref<Node> target) {
    for (Animation* animation : animations().allOf(target))
        animations().kill(*animation);
}

void pauseAnimations(Ref<Node> target) {
    for (Animation* animation : animations().allOf(target))
        animation->paused = true;
}

void resumeAnimations(Ref<Node> target) {
    // Clears the same flag that `Tween::pause` sets, so animations that were paused one by one go
    // on as well.
    for (Animation* animation : animations().allOf(target))
        animation->paused = false;
}

void rewindAnimations(Ref<Node> target) {
    for (Animation* animation : animations().allOf(target))
        animation->rewind();
}

bool isAnimating(Ref<Node> target) {
    // Asks only whether there are animations; it does not look at `paused` itself.
    return !animations().allOf(target).empty();
}

void killAllAnimations() {
    animations().killAll();
}

} // namespace marvoni
