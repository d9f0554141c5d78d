// How a restaurant registers its kitchen: one row for each kind of stove, ingredient, plate, machine, product and
// holder. Where a row is not enough, register a subclass and name it as the row's template argument.
#pragma once

#include "core/GameConstants.h"
#include "engine/objects/Registry.h"
#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/BatchMaker.h"
#include "shift/kitchen/CookBurnStove.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/OrderImagesHandler.h"
#include "shift/kitchen/Plate.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/ReadyToServeItems.h"

namespace marvoni {

/// What holds for every ingredient of a restaurant.
struct KitchenHabits {
    bool addOnTapSound = false;
    bool burntTapHidesHint = false;
};

class KitchenRows {
public:
    /// Registers "Table1" and its family ("Table1_Stove", "Table1_PlateManager"...), but for those that the restaurant
    /// has already registered as classes of its own.
    KitchenRows(Registry& registry, std::string table, KitchenHabits habits = {});

    /// A name for some of the restaurant's types, such as the toppings of one dish.
    void group(Key name, Key parent) { registry.alias(name, parent); }

    template <class T = CookBurnStove>
    void stove(const StoveRow& row) {
        add<T>(row, table + "_Stove");
    }
    template <class T = CookingItem>
    void cookingItem(const ItemRow& row) {
        add<T>(withHabits(row), table + "_CookingItem");
    }
    template <class T = AdOns>
    void addOn(const ItemRow& row) {
        add<T>(withHabits(row), table + "_AdOns");
    }
    template <class T = Plate>
    void plate(const PlateRow& row) {
        add<T>(row, table + "_Plate");
    }
    template <class T = BatchMaker>
    void maker(const MakerRow& row) {
        add<T>(row, registry.find(typeid(T))->name);
    }
    template <class T = ServedProduct>
    void product(const ProductRow& row) {
        add<T>(row, registry.find(typeid(T))->name);
    }
    template <class T = ReadyToServeItemHolder>
    void holder(const HolderRow& row) {
        add<T>(row, table + "_ReadyToServeItemHolder");
    }
    /// Registers "Table1_OrderImagesHandler". Icons that follow no upgrade need no row.
    void orderIcons(std::vector<IconRow> icons);

private:
    template <class T, class Row>
    void add(const Row& row, const std::string& family) {
        registry.row<T>(row.name, row.parent.empty() ? family : row.parent.str(), [row](T& made) { made.row = row; });
    }
    ItemRow withHabits(ItemRow row) const;

    Registry& registry;
    std::string table;
    KitchenHabits habits;
};

} // namespace marvoni
