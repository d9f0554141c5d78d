/*
 * New animations go to the end of `running` with a rising id, which keeps the list sorted for
 * `find`. `update` moves each one by a step. Ending one only marks it, and the marked ones are
 * erased after the loop, so callbacks may add or kill animations while it runs.
 */
#include "engine/time/Animations.h"

#include "engine/Faults.h"
#include "engine/World.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Graphic.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

std::uint64_t animationsMade = 0;

} // namespace

void Animation::rewind() {
    // Before its first `apply` the animation has changed nothing, and calling it now would fix the
    // start value too early.
    if (begun)
        apply(0);
    elapsed = 0;
    paused = true;
}

Tween Animations::add(Animation animation) {
    animation.id = ++animationsMade;
    // Remembered so that `advance` leaves it alone for the rest of the step in which it was made.
    animation.madeAtStep = clock.step;
    return Tween(running.emplace_back(new Animation(std::move(animation)))->id);
}

Animation* Animations::find(std::uint64_t id) const {
    // The search finds the first id that is not smaller, so equality is still to be checked. An
    // ended animation stays in the list until the next `update`, but already counts as gone.
    const auto found = std::ranges::lower_bound(running, id, {}, [](const auto& animation) { return animation->id; });
    return found != running.end() && (*found)->id == id && !(*found)->ended && (*found)->target ? found->get()
                                                                                                : nullptr;
}

Ref<Node> Animations::targetOf(Ref<Node> node) {
    return node.as<Graphic>() ? node : Ref<Node>(node->object());
}

std::vector<Animation*> Animations::allOf(Ref<Node> node) const {
    std::vector<Animation*> found;
    if (!node)
        return found;
    const auto target = targetOf(node);
    for (const auto& animation : running)
        if (!animation->ended && animation->target == target)
            found.push_back(animation.get());
    return found;
}

void Animations::kill(Animation& animation) {
    animation.ended = true;
    // The awaiting routine is stopped, not woken, and `completion` is not called; both are for an
    // animation that runs to its end.
    if (animation.waiter)
        scheduler.stop(animation.waiter);
}

void Animations::killAll() {
    for (const auto& animation : running)
        if (!animation->ended)
            kill(*animation);
}

void Animations::update() {
    // The count is taken beforehand, so animations added by a callback wait for the next update.
    // Indexing survives the list growing, which would invalidate iterators.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        Animation& animation = *running[index];
        if (animation.ended)
            continue;
        if (!animation.target || (animation.endsWithOwner && !animation.owner)) {
            kill(animation);
            continue;
        }
        const Component* owner = animation.owner.get();
        try {
            advance(animation);
        } catch (const std::exception& fault) {
            kill(animation);
            reportFault(owner, fault.what());
        }
    }
    std::erase_if(running, [](const auto& animation) { return animation->ended; });
}

void Animations::advance(Animation& animation) {
    // Real time takes a fixed step, so it goes on when the clock's delta is 0.
    const double delta = animation.realTime ? 1.0 / stepsPerSecond : clock.delta;
    if (animation.paused || delta <= 0 || animation.madeAtStep == clock.step)
        return;
    animation.elapsed += delta;
    const double time = animation.elapsed - animation.delay;
    if (time < timeTolerance)
        return;
    animation.begun = true;

    // An endless animation of zero length is treated as finite and completes, which also keeps the
    // division below from dividing by zero. Loops below 1 count as one.
    const bool endless = animation.loops == Tween::forever && animation.seconds > 0;
    if (!endless && time + timeTolerance >= animation.seconds * std::max(animation.loops, 1)) {
        complete(animation);
        return;
    }
    const double turns = time / animation.seconds;
    // With 2 seconds per turn, a time of 3.5 gives turn 1 and share 0.75. Going back and forth,
    // odd turns run backwards, so 0.25 is what gets eased.
    const auto turn = static_cast<long>(turns);
    const auto share = static_cast<float>(turns - turn);
    animation.apply(eased(animation.ease, animation.backAndForth && turn % 2 ? 1 - share : share));
}

void Animations::complete(Animation& animation) {
    // An even number of turns back and forth ends at the start, an odd one at the goal.
    animation.apply(animation.backAndForth && animation.loops % 2 == 0 ? 0 : 1);
    // `apply` may have killed the animation, and then nobody is told. Marking it ended first also
    // hides it from `find` during `completion`.
    if (std::exchange(animation.ended, true))
        return;
    if (animation.completion && animation.owner)
        animation.completion();
    if (animation.waiter)
        scheduler.wake(animation.waiter);
}

} // namespace marvoni
