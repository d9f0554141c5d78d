// A value from 0 to 1 shown along the object's width: a progress bar or, when interactable, something to drag.
#pragma once

#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "engine/widgets/Pointer.h"

namespace marvoni {

class Slider : public Component, public DragHandler {
public:
    Ref<Image> fill;
    Ref<Object> knob;
    float value = 0;
    bool interactable = false;
    Actions onChange;

    void onDrag(Vec2 point, Vec2 moved) override;
    void prepareToDraw() override;
    static void describe(Schema<Slider>& schema);
};

} // namespace marvoni
