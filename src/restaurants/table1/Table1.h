// The country grill: steaks and tikka with salad and sauce, cake and juice.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable1(Registry& registry);
void registerTable1Cards(Registry& registry);

} // namespace marvoni
