// A window, the size of its object, onto a larger child that is dragged, flung or wheeled along one axis.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Pointer.h"

namespace marvoni {

class ScrollView : public Component, public DragHandler {
public:
    /// A child with a size (a ListLayout sets one). Its place along the axis is the view's to set.
    Ref<Object> content;
    bool vertical = false;

    /// 0 shows the left or top end, 1 the other.
    float value() const;
    void setValue(float value);
    /// How far the content can travel.
    float range() const;
    /// The value that brings something inside the content as near the middle as it can come.
    float valueShowing(Ref<Node> target) const;

    void onCreate() override;
    void onDragStart(Vec2 point) override;
    void onDrag(Vec2 point, Vec2 moved) override;
    void onDragEnd() override;
    void onWheel(float notches) override;
    static void describe(Schema<ScrollView>& schema);

private:
    float along(Vec2 vector) const { return vertical ? vector.y : vector.x; }
    float offset() const;
    void setOffset(float offset);

    float speed = 0;
    double lastDragAt = 0;
};

/// A scroll view's position as a bar. It needs no picture and no handle to pass values on.
class ScrollBar : public Component, public DragHandler {
public:
    Ref<ScrollView> view;
    /// A child that slides along this object's box.
    Ref<Object> knob;

    float value() const { return view->value(); }
    void setValue(float value) { view->setValue(value); }

    void onDrag(Vec2 point, Vec2 moved) override;
    void prepareToDraw() override;
    static void describe(Schema<ScrollBar>& schema);

private:
    Rect track() const;
};

} // namespace marvoni
