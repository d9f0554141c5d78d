/*
 * Does the arithmetic behind placing, nesting and undoing transforms, and finds the upright box
 * around a turned rectangle.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

float determinant(const Transform& transform) {
    return transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x;
}

} // namespace

float length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// Rectangles that do not meet give a min beyond max, which isEmpty reports: 0 to 10 and 20 to 30
// give 20 to 10.
Rect Rect::intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::of(Vec2 position, Vec2 scale, float degrees) {
    // Without a turn the axes stay exact, free of rounding from sine and cosine.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * radiansPerDegree);
    const float sine = std::sin(degrees * radiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

bool Transform::isInvertible() const {
    return std::abs(determinant(*this)) > 1e-9f;
}

Transform Transform::inverse() const {
    // Divides by the determinant, so check isInvertible first.
    const float factor = 1 / determinant(*this);
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // The origin is still zero here, so this call only turns and scales.
    result.origin = result(origin) * -1;
    return result;
}

Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    const Vec2 half = rect.size() * 0.5f;
    // Absolute values add up to the farthest corner whichever way the axes point.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {centre - reach, centre + reach};
}

} // namespace marvoni
