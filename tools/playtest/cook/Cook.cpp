#include "playtest/cook/Cook.h"

#include "core/GameEconomy.h"
#include "engine/widgets/Image.h"
#include "playtest/Player.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/ItemManager.h"
#include "shift/kitchen/Maker.h"
#include "shift/kitchen/MakerManager.h"
#include "shift/kitchen/Plate.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"
#include "shift/kitchen/StoveManager.h"
#include "shift/kitchen/ToppedProduct.h"
#include "shift/kitchen/TwoPhaseStove.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {
namespace {

/// Longer than a double tap, which would throw a dish away.
constexpr double restBetweenTaps = 0.7;
/// How long it puts up with a dish that nobody wants when throwing it away breaks the side target.
constexpr double patienceWithLeftovers = 25;

/// What `all` holds beyond `some`; nothing at all when `some` holds anything that `all` does not.
std::optional<Ingredients> remainder(Ingredients all, const Ingredients& some) {
    for (const auto& key : some) {
        const auto found = std::ranges::find(all, key);
        if (found == all.end())
            return std::nullopt;
        all.erase(found);
    }
    return all;
}

bool contains(const Ingredients& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

std::vector<Ref<Food>> productsOf(const Maker& maker) {
    std::vector<Ref<Food>> products = maker.moreProducts;
    if (maker.readyToServeItem)
        products.push_back(maker.readyToServeItem);
    return products;
}

bool isRaw(const CookingItem& item) {
    return !item.isCooked && !item.isBurnt && item.isClickable;
}

} // namespace

Cook::Cook(Ref<Table> table) : table(table), idleSince(gameTime()) {}

Ref<Node> Cook::nextTap() {
    std::erase_if(recentTaps, [](const auto& tap) { return gameTime() - tap.second > restBetweenTaps; });
    look();
    const Ref<Node> target = choose();
    if (target)
        recentTaps.emplace_back(target->object(), gameTime());
    if (target || orders.empty())
        idleSince = gameTime();
    return target;
}

Ref<Node> Cook::choose() {
    if (const auto dish = std::exchange(halfBinned, nullptr); dish && dish->doubleTap > 0 && Player::canTap(dish))
        return dish;
    Ref<Node> target = followHand();
    const auto otherwise = [&](const auto& rule) { target = target ? target : std::invoke(rule, this); };
    otherwise(&Cook::ownFirstTap);
    otherwise(&Cook::rescueFromStove);
    otherwise(&Cook::serve);
    otherwise(&Cook::feedWaitingStove);
    otherwise(&Cook::addToDish);
    otherwise(&Cook::ownLaterTap);
    otherwise(&Cook::startWhatIsMissing);
    otherwise(&Cook::clearAway);
    otherwise(&Cook::restock);
    return target;
}

int Cook::priceOf(const Recipe& recipe) const {
    std::map<std::string, int> prices;
    for (const auto food : table->itemManager->getAllInChildren<Food>()) {
        if (const auto item = food.as<Item>(); item && item->row.price)
            prices[item->row.ingredient] = economy().get(item->row.price);
        if (const auto product = food.as<ReadyToServeItems>(); product && product->row.price)
            prices[product->row.ingredient] = economy().get(product->row.price);
    }
    int price = 0;
    for (const auto& key : recipe.ingredients)
        price += prices[key];
    return price;
}

// Looking

void Cook::look() {
    foods.clear();
    dishes.clear();
    for (const auto food : table->itemManager->getAllInChildren<Food>()) {
        const auto carrier = food->parent()->getInParents<OrderServingScript>();
        if (food->isShown() && !food->isInFlight && (!carrier || (food->image() && food->image()->takesTaps)))
            foods.push_back(food);
    }
    for (const auto plate : table->plateManager->plates)
        if (!plate->isLocked && !plate->isInFlight)
            dishes.push_back(plate);
    for (const auto holder : table->readyToServeItemHolderManager->readyToServeHolder) {
        const auto product = (holder->occupant ? holder->occupant : holder->itemInHolder).as<OrderServingScript>();
        if (product && !holder->isLocked && !product->isInFlight && !product.as<PlatedProduct>())
            dishes.push_back(product);
    }

    auto customers = table->customerManager->customerOnTableList;
    std::erase_if(customers, [](Ref<Customer> customer) { return !customer->isWaiting; });
    orders.clear();
    for (const auto customer : customers)
        for (const auto& id : customer->orderID)
            if (const Recipe* recipe = recipeBook(table->gpNumber)->withId(id))
                orders.push_back({recipe, nullptr, recipe->ingredients});
    matchOrdersToDishes();
}

// The dishes that are furthest along have the fewest orders that they can still become, so they pick first.
void Cook::matchOrdersToDishes() {
    auto fullestFirst = dishes;
    std::ranges::stable_sort(fullestFirst, std::greater(), [](auto dish) { return dish->orderNames.size(); });
    for (const auto dish : fullestFirst) {
        const auto fits = [&](const Order& order) { return !order.dish && canBecome(*dish, *order.recipe); };
        const auto order = std::ranges::find_if(orders, fits);
        if (order == orders.end())
            continue;
        order->dish = dish;
        order->missing = remainder(order->recipe->ingredients, dish->orderNames).value_or(Ingredients());
    }
    for (Order& order : orders)
        moveToSpareDishInFront(order);
}

// A spare dish further forward gets every topping first, so an order that it can still become is started over on it.
// So it is when that dish, even an empty one, would catch what the order lacks on its way to the dish behind.
void Cook::moveToSpareDishInFront(Order& order) const {
    for (const auto dish : dishes) {
        if (!order.dish || dish == order.dish)
            return;
        if (orderOn(dish) || !canBecome(*dish, *order.recipe))
            continue;
        const Ingredients missing = remainder(order.recipe->ingredients, dish->orderNames).value_or(Ingredients());
        const bool sharesWhatIsMissing =
            !dish->orderNames.empty() &&
            std::ranges::any_of(order.missing, [&](const auto& key) { return contains(missing, key); });
        if (sharesWhatIsMissing || catchesWhatItLacks(order, dish)) {
            order.dish = dish;
            order.missing = missing;
            return;
        }
    }
}

bool Cook::canBecome(const OrderServingScript& dish, const Recipe& recipe) const {
    const auto* plate = dynamic_cast<const Plate*>(&dish);
    if (!plate || (!plate->orderNames.empty() && plate->isMainItemPlaced))
        return remainder(recipe.ingredients, dish.orderNames).has_value();
    if (!remainder(recipe.ingredients, dish.orderNames))
        return false;
    if (!plate->nameOfItem.empty())
        return contains(recipe.ingredients, plate->nameOfItem);
    return std::ranges::any_of(table->itemManager->getAllInChildren<Food>(), [&](Ref<Food> food) {
        return contains(recipe.ingredients, keyOf(*food)) && plate->routeFor(*food);
    });
}

bool Cook::catchesWhatItLacks(const Order& order, Ref<OrderServingScript> dish) const {
    return order.dish && std::ranges::any_of(foods, [&](Ref<Food> food) {
               return contains(order.missing, keyOn(*food, *order.dish)) && isReady(*food) && dishFor(*food) == dish;
           });
}

const Cook::Order* Cook::orderOn(Ref<OrderServingScript> dish) const {
    const auto found = std::ranges::find(orders, dish, &Order::dish);
    return dish && found != orders.end() ? &*found : nullptr;
}

int Cook::wanted(const std::string& key) const {
    int count = 0;
    for (const Order& order : orders)
        count += static_cast<int>(std::ranges::count(order.missing, key));
    return count;
}

bool Cook::mayTap(Ref<Node> target) const {
    return target && std::ranges::none_of(recentTaps, [&](const auto& tap) { return tap.first == target->object(); }) &&
           Player::canTap(target);
}

std::vector<Ref<Food>> Cook::foodsOf(std::string_view type) const {
    auto found = foods;
    std::erase_if(found, [&](Ref<Food> food) { return !food->isA(type); });
    return found;
}

std::string Cook::keyOf(const Food& food) const {
    return food.nameOfItem;
}

bool Cook::isReady(const Food& food) const {
    if (const auto* item = dynamic_cast<const CookingItem*>(&food))
        return item->isCooked;
    if (dynamic_cast<const OrderServingScript*>(&food))
        return dynamic_cast<const PlatedProduct*>(&food) && food.readyToserveItemHolder;
    return food.isClickable && (food.readyToserveItemHolder || !food.maker);
}

Ref<OrderServingScript> Cook::dishFor(const Food& food) const {
    const auto* item = dynamic_cast<const Item*>(&food);
    if (!item || !item->row.isTopping)
        return table->plateManager->plateFor(food);
    for (const auto dish : dishes) {
        const auto product = dish.as<ToppedProduct>();
        if (product && product->slotFor(food))
            return product->readyToserveItemHolder->itemInHolder ? dish : nullptr;
    }
    return nullptr;
}

Ref<Stove> Cook::stoveFor(const CookingItem& item) const {
    for (const auto stove : table->stoveManager->stoves)
        if (stove->accepts(item))
            return stove;
    return nullptr;
}

int Cook::underWay(const std::string& key) const {
    int count = 0;
    for (const auto food : foods) {
        const auto item = food.as<CookingItem>();
        const bool isCooking = item && item->occupiesStove && !isRaw(*item) && !item->isBurnt;
        const bool isWaiting = food->readyToserveItemHolder && !orderOn(food.as<OrderServingScript>()) &&
                               !food.as<ToppedProduct>() && !(item && !item->isCooked);
        count += (isCooking || isWaiting) && keyOf(*food) == key;
    }
    for (const auto maker : table->makerManager->makers)
        for (const auto product : maker->isWorking ? productsOf(*maker) : std::vector<Ref<Food>>())
            count += keyOf(*product) == key ? maker->copiesToMake : 0;
    return count;
}

// What is cooked with no plate to go to burns. One more may be on its way while a plate is being finished.
bool Cook::hasRoomToCook(const CookingItem& item) const {
    int plates = 0;
    for (const auto plate : table->plateManager->plates) {
        const bool isItsKind =
            std::ranges::any_of(plate->row.routes, [&](const PlateRoute& route) { return item.isAnyOf(route.items); });
        const Order* order = orderOn(plate);
        // It would be done in time to land on a dish that is ordered without it.
        if (order && !contains(order->recipe->ingredients, keyOf(item)))
            continue;
        const bool isNearlyDone =
            plate->isInFlight || (order && !contains(order->missing, keyOf(item)) && table->sideTarget <= 1);
        plates += isItsKind && !plate->isLocked &&
                  (plate->routeFor(item) || (order && contains(order->missing, keyOf(item))) || isNearlyDone);
    }
    const auto onStoves = std::ranges::count_if(table->stoveManager->stoves, [&](Ref<Stove> stove) {
        return stove->itemOnStove && stove->itemOnStove->typeName() == item.typeName();
    });
    return onStoves < plates;
}

Ref<Node> Cook::handleOf(const Maker& maker) const {
    if (maker.isWorking || maker.isLocked || !maker.isShown())
        return nullptr;
    const auto& holders = table->readyToServeItemHolderManager->readyToServeHolder;
    const bool hasRoom = std::ranges::any_of(productsOf(maker), [&](Ref<Food> product) {
        if (maker.row.delivers == MakerRow::toPlates)
            return static_cast<bool>(table->plateManager->plateFor(*product));
        return std::ranges::any_of(holders, [&](auto holder) { return holder->accepts(*product); });
    });
    if (!hasRoom)
        return nullptr;
    if (maker.row.starts == MakerRow::onTap && maker.isClickable && mayTap(&maker))
        return &maker;
    for (const auto raw : maker.rawItems)
        if (mayTap(raw))
            return raw;
    return maker.row.starts == MakerRow::whenFed && mayTap(maker.readyToServeItem) ? maker.readyToServeItem : nullptr;
}

Ref<Node> Cook::starterOf(const std::string& key) const {
    for (const auto food : foods) {
        const auto item = food.as<CookingItem>();
        if (item && keyOf(*item) == key && isRaw(*item) && stoveFor(*item) && hasRoomToCook(*item) && mayTap(item))
            return item;
    }
    for (const auto maker : table->makerManager->makers)
        for (const auto product : productsOf(*maker))
            if (const auto handle = keyOf(*product) == key ? handleOf(*maker) : nullptr)
                return handle;
    return nullptr;
}

// The rules, most pressing first

// Once for each hint: tapping a dish again and again would throw it away.
Ref<Node> Cook::followHand() {
    const auto pointedAt = Tutorial::instance ? Tutorial::instance->pointedAt : nullptr;
    if (!pointedAt || pointedAt == lastPointedAt) {
        lastPointedAt = pointedAt;
        return nullptr;
    }
    // The hand may be on the stove or holder behind the thing that it means.
    const auto meant = Player::handlerAt(pointedAt->position());
    if (!mayTap(meant))
        return nullptr;
    lastPointedAt = pointedAt;
    return meant;
}

Ref<Node> Cook::rescueFromStove() const {
    for (const auto stove : table->stoveManager->stoves) {
        const auto item = stove->itemOnStove;
        if (item && item->isCooked && dishFor(*item) && mayTap(item))
            return item;
    }
    return nullptr;
}

Ref<Node> Cook::serve() const {
    for (const Order& order : orders) {
        if (order.dish && order.dish->idOfProduct == order.recipe->id && order.dish->isReadyToServe() &&
            mayTap(order.dish))
            return order.dish;
        // Some things stand ready on the worktop and never run out.
        for (const auto food : order.dish ? std::vector<Ref<Food>>() : foods) {
            const auto ready = food.as<Plate>() ? nullptr : food.as<OrderServingScript>();
            if (ready && !ready->readyToserveItemHolder && ready->idOfProduct == order.recipe->id &&
                ready->isReadyToServe() && mayTap(ready))
                return ready;
        }
    }
    return nullptr;
}

// A pot whose base is done waits for the raw item that finishes it, which a machine may have to make first.
Ref<Node> Cook::feedWaitingStove() const {
    for (const auto stove : table->stoveManager->stoves) {
        const auto pot = stove.as<TwoPhaseStove>();
        if (!pot || !pot->canAdOnAdded())
            continue;
        for (const auto food : foods) {
            const auto item = food.as<CookingItem>();
            if (item && isRaw(*item) && pot->accepts(*item) && shouldFeed(*item) && mayTap(item))
                return item;
        }
    }
    return nullptr;
}

// Food goes to the first dish with room for it, so it is tapped only when that dish is one that needs it.
Ref<Node> Cook::addToDish() const {
    for (const Order& order : orders) {
        for (const auto food : order.dish && !order.missing.empty() ? foods : std::vector<Ref<Food>>()) {
            if (contains(order.missing, keyOn(*food, *order.dish)) && isReady(*food) && dishFor(*food) == order.dish &&
                mayTap(food))
                return food;
        }
    }
    return nullptr;
}

Ref<Node> Cook::startWhatIsMissing() const {
    for (const Order& order : orders)
        for (const auto& key : order.missing)
            if (const auto starter = underWay(key) < wanted(key) ? starterOf(key) : nullptr)
                return starter;
    return nullptr;
}

Ref<Node> Cook::clearAway() {
    constexpr int nothingThrownAway = 3;
    if (table->sideTarget == nothingThrownAway && gameTime() - idleSince < patienceWithLeftovers)
        return nullptr;
    for (const auto stove : table->stoveManager->stoves)
        if (stove->itemOnStove && stove->itemOnStove->isBurnt && mayTap(stove->itemOnStove))
            return stove->itemOnStove;

    // A dish that fits no order is in the way once an order of its kind cannot get on.
    for (const auto dish : dishes) {
        if (orderOn(dish) || dish->orderNames.empty() || !dish->isReadyToServe() ||
            !(dish.as<Plate>() || dish.as<ToppedProduct>()))
            continue;
        const bool isInTheWay = std::ranges::any_of(orders, [&](const Order& order) {
            const bool isItsKind = std::ranges::any_of(
                dish->orderNames, [&](auto& key) { return contains(order.recipe->ingredients, key); });
            return isItsKind && (!order.dish || catchesWhatItLacks(order, dish)) &&
                   (dish.as<Plate>() || order.dish || underWay(dish->nameOfItem) == 0);
        });
        if (isInTheWay && mayTap(dish))
            return halfBinned = dish;
        if (const auto next = isInTheWay ? nextStepOnto(dish) : nullptr)
            return next;
    }
    if (const auto dish = makeRoomForStove())
        return halfBinned = dish;
    return nullptr;
}

// Something cooked that cannot burn and has no dish to go to holds its stove for good, and a waiting dish may need the
// stove for something else. A plate that holds nothing but the same thing then makes room when it is thrown away: the
// one on the stove takes its place.
Ref<OrderServingScript> Cook::makeRoomForStove() const {
    for (const auto stove : table->stoveManager->stoves) {
        const auto item = stove->itemOnStove;
        if (!item || !item->isCooked || !(stove->noBurnMode || stove->isTutorialLevel) || dishFor(*item) ||
            !isNeededFor(*stove, keyOf(*item)))
            continue;
        for (const auto dish : dishes) {
            Ingredients alone{keyOf(*item)};
            if (!dish->nameOfItem.empty())
                alone.push_back(dish->nameOfItem);
            const auto rest = remainder(dish->orderNames, alone);
            if (dish.as<Plate>() && rest && rest->empty() && mayTap(dish))
                return dish;
        }
    }
    return nullptr;
}

// Whether an order waits for something other than `onIt` that no free stove takes and this one would.
bool Cook::isNeededFor(const Stove& stove, const std::string& onIt) const {
    const auto cooker = dynamic_cast<const CookBurnStove*>(&stove);
    for (const Order& order : orders)
        for (const auto& key : order.missing)
            for (const auto food : key == onIt || !cooker ? std::vector<Ref<Food>>() : foods) {
                const auto raw = food.as<CookingItem>();
                if (raw && keyOf(*raw) == key && isRaw(*raw) && !stoveFor(*raw) && raw->isAnyOf(cooker->row.takes))
                    return true;
            }
    return false;
}

// A guided shift lets a dish be tapped only once the hints reach it, and each thing put on a dish brings the next one.
Ref<Node> Cook::nextStepOnto(Ref<OrderServingScript> dish) const {
    if (!table->isGuided() || Player::canTap(dish))
        return nullptr;
    for (const auto food : foods)
        if (isReady(*food) && dishFor(*food) == dish && mayTap(food))
            return food;
    return nullptr;
}

// Nothing burns in a machine, so an idle moment is well spent on filling its holders.
Ref<Node> Cook::restock() const {
    if (table->isGuided())
        return nullptr;
    for (const auto maker : table->makerManager->makers)
        if (const auto handle = maker->row.delivers == MakerRow::toHolders ? handleOf(*maker) : nullptr)
            return handle;
    return nullptr;
}

} // namespace marvoni
