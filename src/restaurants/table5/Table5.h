// The festival stall of the first event: dango, noodles and takoyaki with three toppings each, and juice.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable5(Registry& registry);
void registerTable5Cards(Registry& registry);

} // namespace marvoni
