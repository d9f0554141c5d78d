// The dessert parlour: wafers, cakes, bowls of ice cream and milk.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable7(Registry& registry);
void registerTable7Cards(Registry& registry);

} // namespace marvoni
