/*
 * Builds a dish on a plate from food that arrives piece by piece. routeFor finds the route a piece
 * may take, and take then uses that route to count the piece, place it and add it to the order.
 * The counts in itemsInSlot and isMainItemPlaced decide what still fits, and doFreePlates clears
 * them together with the order and the food.
 */
#include "shift/kitchen/Plate.h"

#include "core/SoundManager.h"
#include "engine/objects/Schema.h"

#include <algorithm>

namespace marvoni {

void Plate::describe(Schema<Plate>& schema) {
    schema.field("unlockedNumber", &Plate::unlockedNumber)
        .field("parentOfItems", &Plate::parentOfItems)
        .field("slotPositions", &Plate::slotPositions)
        .field("lockOfPlate", &Plate::lockOfPlate)
        .state("isLocked", &Plate::isLocked)
        .state("isMainItemPlaced", &Plate::isMainItemPlaced)
        .state("itemsInSlot", &Plate::itemsInSlot);
}

// Only ever unlocks: a plate below its upgrade level or progress is left as it is. The name is set
// before that check, so locked plates have it too.
void Plate::upgradeItems() {
    nameOfItem = row.ingredient;
    if (upgradeLevel(row.unlockKey) < unlockedNumber || levelsWon() < row.needsProgress)
        return;
    isLocked = false;
    if (lockOfPlate)
        lockOfPlate->hide();
    parent()->show();
    show();
}

void Plate::onTap() {
    hideHint(row.hintOff);
    OrderServingScript::onTap();
}

// The first route in row order that accepts the food and has room wins, so a later route can take
// over once an earlier one is full. Null means there is no place for it now.
const PlateRoute* Plate::routeFor(const Food& item) const {
    if (isLocked || isInFlight)
        return nullptr;
    for (const PlateRoute& route : row.routes)
        if (item.isAnyOf(route.items) && hasRoom(route, item))
            return &route;
    return nullptr;
}

bool Plate::hasRoom(const PlateRoute& route, const Food& item) const {
    if (itemsInSlot.at(route.slot) >= route.room)
        return false;
    // Without a stated need, a main item may come at once and anything else waits for the main
    // item. A route that needs slot 2 waits until something lies in slot 2.
    const int needs = route.needs.value_or(route.isMain() ? noSlot : mainSlot);
    if (needs == noSlot)
        return true;
    return needs == mainSlot ? isMainItemPlaced : itemsInSlot.at(needs) > 0;
}

// A plate with something on it takes taps, also where a guided shift had switched it off until its hint: a dish that
// went wrong can always be thrown away, and nothing is left holding a stove or a plate for good.
void Plate::take(Ref<Food> item, const PlateRoute& route) {
    sounds().itemTapSound();
    setTakesTaps(true);
    item->leavePlace();
    ++itemsInSlot.at(route.slot);
    // The plate's own name enters the order once, with the first main item and ahead of that
    // item's name, which scalePlate adds later. It brings no price.
    if (route.isMain() && !std::exchange(isMainItemPlaced, true) && !nameOfItem.empty())
        orderNames.push_back(nameOfItem);
    item->dressForPlate();
    arrange(item, route);
    scalePlate(item);
}

void Plate::arrange(Ref<Food> item, const PlateRoute& route) {
    item->layerOnPlate = route.layer.value_or(route.slot);
    // Counted before the item joins the plate, so it does not count itself. Over layers 0, 1 and
    // 3, an item of layer 1 gets index 2: above its equal, below layer 3.
    const auto beneath = std::ranges::count_if(parentOfItems->children(), [&](const Ref<Object>& other) {
        const auto food = other->get<Food>();
        return food && food->layerOnPlate <= item->layerOnPlate;
    });
    item->setParent(parentOfItems);
    item->setSiblingIndex(route.arrivalIndex.value_or(static_cast<int>(beneath)));
    item->setLocalPosition(route.slot < std::ssize(slotPositions) ? slotPositions[route.slot] : Vec2{});
    item->setScale(1);
}

void Plate::scalePlate(Ref<Food> item) {
    sounds().placePlateSound();
    startChain(bounce(this, parentOfItems, row.squash));
    // The ingredient goes in first, so that serveAutoITem finds the dish and price up to date.
    addIngredient(*item);
    serveAutoITem();
}

void Plate::onServingAction() {
    // The base class brings the plate home first; then it is emptied for the next dish.
    OrderServingScript::onServingAction();
    doFreePlates();
}

void Plate::doFreePlates() {
    resetProductID();
    orderNames.clear();
    priceOfServingItem = 0;
    isMainItemPlaced = false;
    itemsInSlot = {};
    for (const auto& item : parentOfItems->children())
        item->destroyNow();
}

} // namespace marvoni
