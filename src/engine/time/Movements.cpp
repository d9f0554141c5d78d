// The property animations that a component can start.
#include "engine/World.h"
#include "engine/time/Animations.h"
#include "engine/widgets/Image.h"

#include <cmath>
#include <numbers>

namespace marvoni {
namespace {

/// Animates one property of `target`: `read` gives its start, and `write(target, start, share)` sets it.
template <class Target, class Read, class Write>
Tween animateProperty(const Component* owner, Ref<Target> target, float seconds, Ease ease, Read read, Write write) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Read, Target&>>;
    // The start is read on the first call, not when the animation is made, so it is the value the
    // target has when the animation first touches it. It is then kept in the lambda, which is why
    // that is mutable, and later calls blend from the same start.
    auto apply = [target, read, write, start = std::optional<Value>()](float share) mutable {
        Target& node = *target;
        if (!start)
            start = std::invoke(read, node);
        write(node, *start, share);
    };
    // The animation is filed under the address of the target and carries the component that
    // started it as owner. The ease here is only the first setting; the returned handle can still
    // change it.
    return world().animations->add(
        {.target = &*target, .owner = owner, .seconds = seconds, .ease = ease, .apply = std::move(apply)});
}

/// Like `mix`, but exact at the end.
template <class Value>
Value towards(Value from, Value to, float share) {
    // Blending in floats can land a hair beside the goal, so a share of exactly 1 returns the goal
    // itself. Shares beyond 1, as `outBack` gives on its way, still go to `mix`.
    return share == 1 ? to : mix(from, to, share);
}

// `swings` counts half waves, to alternate sides, and the factor (1 - share) makes each smaller
// than the last. With 4 swings, share 0.125 gives 1 * 0.875 and share 0.375 gives -1 * 0.625. At
// share 1 the factor is 0, so the target ends exactly where it began.
float swing(float share, int swings) {
    return std::sin(share * static_cast<float>(swings) * std::numbers::pi_v<float>) * (1 - share);
}

} // namespace

Tween Component::moveTo(Ref<Node> target, Vec2 position, float seconds) const {
    // The goal is copied now and the start is read later, so a target that is moved in between
    // still ends at `position`.
    return animateProperty(
        this, target->object(), seconds, Ease::outQuad, &Node::position,
        [=](Node& node, Vec2 from, float share) { node.setPosition(towards(from, position, share)); });
}

Tween Component::moveLocallyTo(Ref<Node> target, Vec2 place, float seconds) const {
    return animateProperty(
        this, target->object(), seconds, Ease::outQuad, &Node::localPosition,
        [=](Node& node, Vec2 from, float share) { node.setLocalPosition(towards(from, place, share)); });
}

Tween Component::jumpTo(Ref<Node> target, Vec2 position, float height, int hops, float seconds) const {
    return animateProperty(this, target->object(), seconds, Ease::linear, &Node::position,
                           [=](Node& node, Vec2 from, float share) {
                               // How far the current hop has come, from 0 to 1. With 2 hops, share
                               // 0.25 is the middle of the first one and gives 0.5. At share 1 the
                               // remainder is 0, so the last hop ends on the ground.
                               const float hop = std::fmod(share * static_cast<float>(hops), 1.0f);
                               // The parabola 4 * hop * (1 - hop) is 0 at both ends of a hop and 1
                               // in its middle, so each hop peaks at `height`. It is subtracted
                               // because y grows downwards. The ground line below it moves evenly,
                               // since the ease is linear.
                               node.setPosition(towards(from, position, share) - Vec2{0, 4 * hop * (1 - hop) * height});
                           });
}

Tween Component::rotateTo(Ref<Node> target, float degrees, float seconds) const {
    // Degrees are blended as plain numbers, without wrapping: from 350 to 10 the target turns back
    // through 180 rather than on across 360.
    return animateProperty(
        this, target->object(), seconds, Ease::outQuad, &Node::rotation,
        [=](Node& node, float from, float share) { node.setRotation(towards(from, degrees, share)); });
}

Tween Component::scaleTo(Ref<Node> target, float scale, float seconds) const {
    return scaleTo(target, Vec2{scale, scale}, seconds);
}

Tween Component::scaleTo(Ref<Node> target, Vec2 scale, float seconds) const {
    return animateProperty(this, target->object(), seconds, Ease::outQuad, &Node::scale,
                           [=](Node& node, Vec2 from, float share) { node.setScale(towards(from, scale, share)); });
}

Tween Component::pulse(Ref<Node> target, float peak, float secondsUp, float rest, float secondsDown) const {
    const float seconds = secondsUp + secondsDown;
    // The share of the whole time at which the peak is reached: 0.1 s up and 0.3 s down give 0.25.
    // An animation of no length gets 0, which avoids dividing by zero.
    const float turn = seconds > 0 ? secondsUp / seconds : 0;
    // The whole runs linearly because each half is eased on its own below. Another ease set on the
    // handle would bend the time of both halves together.
    return animateProperty(this, target->object(), seconds, Ease::linear, &Node::scale,
                           [=](Node& node, Vec2 from, float share) {
                               // Asked first, so that the end is exactly `rest` and so that a
                               // pulse without a way down, where `turn` is 1, never reaches the
                               // division by (1 - turn). Likewise, with no way up `turn` is 0 and
                               // the division by it is passed over.
                               if (share >= 1)
                                   node.setScale(rest);
                               else if (share < turn)
                                   node.setScale(mix(from, Vec2{peak, peak}, eased(Ease::outQuad, share / turn)));
                               else
                                   node.setScale(mix(peak, rest, eased(Ease::outQuad, (share - turn) / (1 - turn))));
                           });
}

Tween Component::punchScale(Ref<Node> target, float strength, float seconds, int swings) const {
    return animateProperty(this, target->object(), seconds, Ease::linear, &Node::scale,
                           [=](Node& node, Vec2 from, float share) {
                               // The swing is added to the starting scale, the same amount on both
                               // axes, so a stretched target is not stretched in proportion.
                               node.setScale(from + Vec2{strength, strength} * swing(share, swings));
                           });
}

Tween Component::fadeTo(Ref<Graphic> target, float alpha, float seconds) const {
    return animateProperty(
        this, target, seconds, Ease::linear, &Graphic::alpha,
        [=](Graphic& graphic, float from, float share) { graphic.setAlpha(towards(from, alpha, share)); });
}

Tween Component::fillTo(Ref<Image> target, float amount, float seconds) const {
    // An ease that overshoots may carry the amount out of the range 0 to 1. `Image::draw` copes
    // with that: it caps the amount at 1 and draws nothing at 0 or below.
    return animateProperty(
        this, target, seconds, Ease::linear, &Image::fillAmount,
        [=](Image& image, float from, float share) { image.fillAmount = towards(from, amount, share); });
}

Tween Component::animate(Ref<Node> target, float seconds, std::function<void(float)> apply) const {
    // `apply` comes from the caller and gets the eased share; no start value is read or kept for
    // it. It may use the component that started it, so the animation is marked to end with its
    // owner, which `animateProperty` does not ask for.
    return world().animations->add({.target = Animations::targetOf(target),
                                    .owner = this,
                                    .seconds = seconds,
                                    .ease = Ease::outQuad,
                                    .apply = std::move(apply),
                                    .endsWithOwner = true});
}

} // namespace marvoni
