// The garden courtyard: egg roti with salads, chops with grilled vegetables, shrimps and juice.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable10(Registry& registry);
void registerTable10Cards(Registry& registry);

} // namespace marvoni
