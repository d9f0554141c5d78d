/*
 * Collects the prices and price upgrades of one restaurant. The scene's objects and the upgrade
 * window go through expandObjects, and the resulting tree is walked recursively. For each
 * component key a throwaway sample is built, since its row already holds the figures. All results
 * land in one KitchenFacts.
 */
#include "levels/KitchenFacts.h"

#include "app/Components.h"
#include "engine/content/Library.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Registry.h"
#include "engine/scenes/Blueprint.h"
#include "levels/LevelPlan.h"
#include "shift/cards/UpgradeCard.h"
#include "shift/kitchen/Item.h"
#include "shift/kitchen/ReadyToServeItems.h"

#include <algorithm>

namespace marvoni {
namespace {

void notePrice(KitchenFacts& facts, const std::string& typeName) {
    const ComponentType* type = gameComponents().find(typeName);
    if (!type || !type->implementation->create)
        return;
    Object bench("");
    const Component& sample = Lifecycle::buildComponent(bench, *type);
    const auto note = [&](const auto* food) {
        if (!food)
            return;
        // The lowest starting price wins: 5 and then 3 for one ingredient leaves 3. The whole
        // Property is replaced, so its key, by which raises are looked up, belongs to the price
        // kept.
        Property& price = facts.prices.try_emplace(food->row.ingredient, food->row.price).first->second;
        if (food->row.price.initial < price.initial)
            price = food->row.price;
    };
    note(dynamic_cast<const Item*>(&sample));
    note(dynamic_cast<const ReadyToServeItems*>(&sample));
    // The sum is assigned, not added, so a card type met twice counts once.
    if (const auto* card = dynamic_cast<const UpgradeCard*>(&sample); card && card->row.raises)
        facts.raises[card->row.raises.key] = card->row.by.first + card->row.by.second;
}

void gather(KitchenFacts& facts, const Data& objects) {
    for (const Data& object : objects) {
        for (int index = 0; index < object.size(); ++index) {
            if (object.keyAt(index) == "children")
                gather(facts, object[index]);
            if (!isComponentKey(object.keyAt(index)))
                continue;
            notePrice(facts, object.keyAt(index));
            // The order must stay, because JobDesigner writes an item's position in this list as
            // its unlock number.
            for (const Data& id : namesIn(object[index].get("unlockItemsbyLevel", Data::array())))
                facts.unlockable.push_back(split(id.toString(), '/').back());
        }
    }
}

} // namespace

KitchenFacts readKitchenFacts(Library& library, const LevelPlan& plan) {
    if (!library.scenes().contains(plan.sceneName()))
        throw ContentError("no scene \"" + plan.sceneName() + '"');
    Data objects = library.json(library.scenes().at(plan.sceneName()))["objects"];
    objects.add(Data::object().set("prefab", plan.upgradeWindow()));
    KitchenFacts facts;
    gather(facts, expandObjects(library, objects).objects);
    return facts;
}

} // namespace marvoni
