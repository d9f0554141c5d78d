/*
 * Turns a drag into a value, and the value into a fill and a knob position. Only a drag calls
 * onChange; drawing reads the value afresh, so one set directly shows too.
 */
#include "engine/widgets/Slider.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

#include <algorithm>

namespace marvoni {

void Slider::describe(Schema<Slider>& schema) {
    schema.field("fill", &Slider::fill)
        .field("knob", &Slider::knob)
        .field("value", &Slider::value)
        .field("interactable", &Slider::interactable)
        .field("onChange", &Slider::onChange);
}

void Slider::onDrag(Vec2 point, Vec2) {
    const Rect box = home->localBounds();
    // An empty box would make the division below divide by zero.
    if (!interactable || box.isEmpty())
        return;
    // In a box from -100 to 100, a finger at 50 gives 150 / 200 = 0.75.
    value = std::clamp((home->worldTransform().inverse()(point).x - box.min.x) / box.size().x, 0.0f, 1.0f);
    onChange();
}

void Slider::prepareToDraw() {
    const Rect box = home->localBounds();
    if (fill)
        fill->fillAmount = value;
    if (knob)
        knob->setLocalPosition({mix(box.min.x, box.max.x, value), box.centre().y});
}

} // namespace marvoni
