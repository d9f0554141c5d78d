// Points, rectangles, transforms and colours. The screen is 1280 x 720 units, origin top left, y downwards.
#pragma once

namespace marvoni {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline constexpr Vec2 screenSize{1280, 720};
inline constexpr float radiansPerDegree = 3.14159265f / 180;

float length(Vec2 vector);

template <class Value>
constexpr Value mix(Value from, Value to, float share) {
    return from + (to - from) * share;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return mix(min, max, 0.5f); }
    bool isEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    Rect intersection(const Rect& other) const;
};

/// Maps a point of a child's space into its parent's.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, Vec2 scale, float degrees);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Transform operator*(const Transform& inner) const;
    /// False when a scale of 0 has flattened the space, so that there is no way back.
    bool isInvertible() const;
    Transform inverse() const;
    Rect boundsOf(const Rect& rect) const;
};

/// Each part runs from 0 to 1. Scenes write "#rrggbb" or "#rrggbbaa".
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Colour faded(float opacity) const { return {r, g, b, a * opacity}; }
    friend constexpr Colour operator*(Colour x, Colour y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

} // namespace marvoni
