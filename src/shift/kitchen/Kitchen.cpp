/*
 * Fills the registry with the kitchen's component types, each under a string name and, where it
 * has one, with the type it descends from. Those names are what the rest of the kitchen works
 * with: KitchenRows hangs a restaurant's own names on them, and KitchenObject::isAnyOf asks for
 * them. A changed string therefore breaks such a lookup without any complaint from the compiler. A
 * type that names a parent comes after that parent, so keep this order when adding one.
 */
#include "shift/kitchen/Kitchen.h"

#include "shift/kitchen/Dustbin.h"
#include "shift/kitchen/ItemManager.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/MakerManager.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/PouringJug.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"
#include "shift/kitchen/StoveManager.h"
#include "shift/kitchen/TimerBubble.h"
#include "shift/kitchen/ToppedProduct.h"
#include "shift/kitchen/TwoPhaseStove.h"

namespace marvoni {

void registerKitchen(Registry& registry) {
    registry.add<UpgradeLook>("UpgradeLook");
    registry.add<TimerBubble>("TimerBubble");
    registry.add<KitchenObject>("KitchenObject");

    // The parents given here decide what a list of type names takes in: "Item" covers CookingItem
    // and AdOns, but not Plate, which descends from Food by way of OrderServingScript.
    registry.add<Food, KitchenObject>("Food");
    registry.add<TappingItems, Food>("TappingItems");
    registry.add<Item, TappingItems>("Item");
    registry.add<CookingItem, Item>("CookingItem");
    registry.add<AdOns, Item>("AdOns");
    registry.add<OrderServingScript, Food>("OrderServingScript");
    registry.add<Plate, OrderServingScript>("Plate");
    registry.add<ReadyToServeItems, OrderServingScript>("ReadyToServeItems");
    registry.add<ServedProduct, ReadyToServeItems>("ServedProduct");
    registry.add<PlatedProduct, ReadyToServeItems>("PlatedProduct");
    registry.add<ToppedProduct, ServedProduct>("ToppedProduct");
    registry.add<Glass, ReadyToServeItems>("Glass");

    registry.add<Stove, KitchenObject>("Stove");
    registry.add<CookBurnStove, Stove>("CookBurnStove");
    registry.add<TwoPhaseStove, CookBurnStove>("TwoPhaseStove");
    registry.add<Maker, KitchenObject>("Maker");
    registry.add<BatchMaker, Maker>("BatchMaker");
    registry.add<AnimatedMaker, BatchMaker>("AnimatedMaker");
    registry.add<FrameCutMaker, AnimatedMaker>("FrameCutMaker");
    registry.add<PouringJug, Maker>("PouringJug");
    registry.add<ReadyToServeItemHolder, KitchenObject>("ReadyToServeItemHolder");
    registry.add<GlassHolder, ReadyToServeItemHolder>("GlassHolder");
    registry.add<Dustbin>("Dustbin");

    registry.add<ItemManager>("ItemManager");
    // An alias makes the name known without a class of its own; what is made under it is a plain
    // Component.
    registry.alias("CookingItemManager", "Component");
    registry.add<StoveManager>("StoveManager");
    registry.add<PlateManager>("PlateManager");
    registry.add<MakerManager>("MakerManager");
    registry.add<ReadyToServeItemHolderManager>("ReadyToServeItemHolderManager");
    registry.add<OrderImagesHandler>("OrderImagesHandler");
}

} // namespace marvoni
