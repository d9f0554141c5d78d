// The speech bubble around an order. It stands on its foot and grows upwards with the number of dishes.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class OrderBubble : public Component {
public:
    /// Holds the dishes from the top down.
    Ref<Object> rows;
    /// The frame and the patience bar, each with its pivot at its foot. The scene sizes them for one dish.
    std::vector<Ref<Object>> stretched;
    float rowHeight = 0;

    void fit(int dishes);

    static void describe(Schema<OrderBubble>& schema);

private:
    int dishesFitted = 1;
};

/// Says which ingredient an icon in a bubble stands for.
class IngridientName : public Component {
public:
    std::string ingridientName;

    static void describe(Schema<IngridientName>& schema);
};

} // namespace marvoni
