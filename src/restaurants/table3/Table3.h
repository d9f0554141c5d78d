// The mountain cantina: empanadas and soup, ice cream, pie and juice.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable3(Registry& registry);
void registerTable3Cards(Registry& registry);

} // namespace marvoni
