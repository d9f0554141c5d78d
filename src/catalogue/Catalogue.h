// Recipes and order icons.
#pragma once

namespace marvoni {

class Registry;

void registerCatalogue(Registry& registry);

} // namespace marvoni
