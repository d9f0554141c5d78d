// The winter lodge, an event restaurant: steaks and ice creams that are topped where they wait, sweet rolls and tea.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable14(Registry& registry);
void registerTable14Cards(Registry& registry);

} // namespace marvoni
