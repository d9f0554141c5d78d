// What a component implements, beside Component, to follow a finger or take typing.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace marvoni {

/// Told when a finger comes down on it as a tap handler, and when that finger lifts or turns into a drag.
class PressHandler {
public:
    virtual void onPress(bool down) = 0;

protected:
    ~PressHandler() = default;
};

/// Gets the drags that begin on it or on anything below it. A drag is not a tap.
class DragHandler {
public:
    virtual void onDragStart(Vec2 point) {}
    virtual void onDrag(Vec2 point, Vec2 moved) = 0;
    virtual void onDragEnd() {}
    /// Positive towards the end.
    virtual void onWheel(float notches) {}

protected:
    ~DragHandler() = default;
};

enum class EditKey { backspace, erase, left, right, home, end, enter, paste };

/// Holds the focus from a tap on it until a press elsewhere.
class FocusHandler {
public:
    virtual void onFocus(bool gained) = 0;
    virtual void onTyped(const std::string& text) {}
    virtual void onKey(EditKey key) {}

protected:
    ~FocusHandler() = default;
};

} // namespace marvoni
