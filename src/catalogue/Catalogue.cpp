/*
 * Registers the recipe catalogue's component under the name "ProductsGame".
 */
#include "catalogue/Catalogue.h"

#include "catalogue/ProductsGame.h"
#include "engine/objects/Registry.h"

namespace marvoni {

void registerCatalogue(Registry& registry) {
    registry.add<ProductsGame>("ProductsGame");
}

} // namespace marvoni
