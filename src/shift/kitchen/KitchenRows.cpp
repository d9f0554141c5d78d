/*
 * Turns a restaurant's rows into registered types. The constructor lays down the family names that
 * rows without a parent fall back on, so a restaurant's own classes must be registered before it
 * runs; otherwise the standard alias takes the name.
 */
#include "shift/kitchen/KitchenRows.h"

namespace marvoni {

KitchenRows::KitchenRows(Registry& registry, std::string table, KitchenHabits habits)
    : registry(registry), table(std::move(table)), habits(habits) {
    // The parameter `table` has been moved from by now and hides the member, hence `this->table`.
    const auto name = [&](const std::string& suffix, Key parent) {
        if (!registry.find(this->table + suffix))
            registry.alias(this->table + suffix, parent);
    };
    name("", "Table");
    name("_Stove", "CookBurnStove");
    for (const Key role : {"CustomerManager", "ItemManager", "StoveManager", "PlateManager", "CookingItem", "AdOns",
                           "Plate", "ReadyToServeItemHolder", "ReadyToServeItemHolderManager"})
        name("_" + role, role);
}

void KitchenRows::orderIcons(std::vector<IconRow> icons) {
    registry.row<OrderImagesHandler>(table + "_OrderImagesHandler", "OrderImagesHandler",
                                     [icons = std::move(icons)](OrderImagesHandler& handler) { handler.rows = icons; });
}

// A habit can switch a flag on but not off: a row that sets it keeps it.
ItemRow KitchenRows::withHabits(ItemRow row) const {
    row.addOnTapSound |= habits.addOnTapSound;
    row.burntTapHidesHint |= habits.burntTapHidesHint;
    return row;
}

} // namespace marvoni
