// The city coffee house: doughnuts and cakes, cookies, pastries and coffee.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable4(Registry& registry);
void registerTable4Cards(Registry& registry);

} // namespace marvoni
