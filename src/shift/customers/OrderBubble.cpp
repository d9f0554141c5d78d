/*
 * Resizes the bubble by the difference from the last fit, so it can be reused for orders of any
 * length.
 */
#include "shift/customers/OrderBubble.h"

#include "engine/objects/Schema.h"

#include <algorithm>

namespace marvoni {

void OrderBubble::describe(Schema<OrderBubble>& schema) {
    schema.field("rows", &OrderBubble::rows)
        .field("stretched", &OrderBubble::stretched)
        .field("rowHeight", &OrderBubble::rowHeight);
}

void OrderBubble::fit(int dishes) {
    // An empty order is sized like a single dish.
    dishes = std::max(dishes, 1);
    // At a rowHeight of 40, going from one dish to three grows by 80, and then to two by -40.
    const float growth = rowHeight * float(dishes - std::exchange(dishesFitted, dishes));
    rows->setLocalPosition(rows->localPosition() - Vec2{0, growth});
    for (const auto& part : stretched)
        part->size.value().y += growth;
}

void IngridientName::describe(Schema<IngridientName>& schema) {
    schema.state("ingridientName", &IngridientName::ingridientName);
}

} // namespace marvoni
