// The fairground stand: hot dogs, rice with meatballs or curry, detox water and fries.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable9(Registry& registry);
void registerTable9Cards(Registry& registry);

} // namespace marvoni
