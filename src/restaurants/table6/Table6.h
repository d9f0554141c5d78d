// The beach hut: seafood rice, grilled cuttlefish, shaved ice and coconuts.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable6(Registry& registry);
void registerTable6Cards(Registry& registry);

} // namespace marvoni
