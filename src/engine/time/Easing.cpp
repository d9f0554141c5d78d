/*
 * Turns the share of time passed into the share of movement made, on curves that start at 0 and
 * end at 1. The helpers give the starting curves and the bounce; `eased` picks the curve and gets
 * an ending one by running the starting one backwards, as 1 - curve(1 - share). Nothing is
 * clamped, so the back and elastic curves leave the range 0 to 1 on the way.
 */
#include "engine/time/Tween.h"

#include <cmath>
#include <numbers>

namespace marvoni {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Negative until share reaches 1.70158 / 2.70158, about 0.63, so the movement first draws back; at
// 1 it gives exactly 1.
float back(float share) {
    constexpr float overshoot = 1.70158f;
    return share * share * ((overshoot + 1) * share - overshoot);
}

float elastic(float share) {
    // At 0 the formula would give about -0.0005 instead of 0, so the ends are returned as they
    // are.
    if (share <= 0 || share >= 1)
        return share;
    return std::exp2(10 * (share - 1)) * std::cos((share - 1) * 2 * pi / 0.3f);
}

/// A fall and three ever smaller bounces, all pieces of one parabola.
float bounce(float share) {
    // In these units the pieces meet at height 1: at time 2 the second arc gives 0.25 + 0.75, and
    // at 2.75 the last gives 0.015625 + 0.984375.
    const float time = share * 2.75f;
    const auto arc = [time](float middle, float top) { return (time - middle) * (time - middle) + top; };
    return time < 1      ? arc(0, 0)
           : time < 2    ? arc(1.5f, 0.75f)
           : time < 2.5f ? arc(2.25f, 0.9375f)
                         : arc(2.625f, 0.984375f);
}

} // namespace

float eased(Ease ease, float share) {
    const float left = 1 - share;
    switch (ease) {
    case Ease::linear:
        break;
    case Ease::inQuad:
        return share * share;
    case Ease::outQuad:
        return 1 - left * left;
    case Ease::inOutQuad:
        // Both halves give 0.5 at share 0.5, so the curve has no jump there.
        return share < 0.5f ? 2 * share * share : 1 - 2 * left * left;
    case Ease::outCubic:
        return 1 - left * left * left;
    case Ease::inOutSine:
        return (1 - std::cos(share * pi)) / 2;
    case Ease::inBack:
        return back(share);
    case Ease::outBack:
        return 1 - back(left);
    case Ease::inElastic:
        return elastic(share);
    case Ease::outElastic:
        return 1 - elastic(left);
    case Ease::outBounce:
        return bounce(share);
    }
    return share;
}

} // namespace marvoni
