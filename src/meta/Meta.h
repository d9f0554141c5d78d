// Everything between shifts: the menu, the maps and what the player does on them.
#pragma once

namespace marvoni {

class Registry;

void registerMeta(Registry& registry);

} // namespace marvoni
