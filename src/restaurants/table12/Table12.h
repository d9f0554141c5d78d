// The marigold bakery: fried eggs, cakes, brownies and pan de muerto, each on a plate of its own with its own add-ons.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable12(Registry& registry);
void registerTable12Cards(Registry& registry);

} // namespace marvoni
