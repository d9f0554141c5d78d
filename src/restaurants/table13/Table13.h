// The candle-lit bistro: grilled snails in their shells, savoury pies with toppings, blueberry tart and grape juice.
// Its saved keys call the snail meat a shelve and its shells a cover, the savoury pie a cupcake and the tart a pie.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable13(Registry& registry);
void registerTable13Cards(Registry& registry);

} // namespace marvoni
