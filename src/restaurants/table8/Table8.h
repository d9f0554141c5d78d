// The street bazaar: golgappa filled with ice cream, goulash soup, cones and juice.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable8(Registry& registry);
void registerTable8Cards(Registry& registry);

} // namespace marvoni
