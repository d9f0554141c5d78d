// The harbour fish shack: grilled octopus and lobster, vegetable cups and juice.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable2(Registry& registry);
void registerTable2Cards(Registry& registry);

} // namespace marvoni
