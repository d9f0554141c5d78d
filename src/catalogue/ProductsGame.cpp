/*
 * Answers recipe questions from a restaurant's RecipeBook and keeps order pictures in two stages.
 * Pictures are first written into slots, and loadTableStuff copies one restaurant's slots to
 * orderImages, the only place getSprite looks. A picture set after that copy stays unseen until
 * the next one. A restaurant index out of range gives an empty or null answer, or does nothing.
 */
#include "catalogue/ProductsGame.h"

#include "catalogue/IconSlots.h"
#include "core/Core.h"
#include "engine/Log.h"
#include "engine/objects/Schema.h"

namespace marvoni {
namespace {

constexpr int restaurantThatLogsMisses = 4;

} // namespace

std::string ProductsGame::findId(int tableNumber, const Ingredients& ingridients) const {
    const RecipeBook* book = recipeBook(tableNumber);
    if (!book)
        return "";
    if (const Recipe* recipe = book->madeOf(ingridients))
        return recipe->id;
    if (tableNumber == restaurantThatLogsMisses)
        logInfo("No list isFound :");
    return book->noMatch();
}

// The pointer leads into books that stay unchanged until the program ends, so it does not go
// stale.
const Ingredients* ProductsGame::getIngridientsList(const std::string& idOfString, int tableNumber) const {
    const RecipeBook* book = recipeBook(tableNumber);
    const Recipe* recipe = book ? book->withId(idOfString) : nullptr;
    return recipe ? &recipe->ingredients : nullptr;
}

void ProductsGame::setSprite(const std::string& slotOrIngredient, const Picture& picture) {
    for (const IconSlot& slot : iconSlots()) {
        // The first match among all restaurants wins. The picture is filed under the ingredient
        // key even when the caller used the slot's name, since getSprite searches by that key.
        if (slot.name == slotOrIngredient || slot.key() == slotOrIngredient) {
            slots[slot.restaurantIndex][slot.key()] = picture;
            return;
        }
    }
    throw Fault("There is no order icon called \"" + slotOrIngredient + "\"");
}

void ProductsGame::loadTableStuff(int tableNumber) {
    if (isRestaurantIndex(tableNumber))
        orderImages[tableNumber] = slots[tableNumber];
}

Picture ProductsGame::getSprite(const std::string& spriteName, int tableNumber) const {
    if (!isRestaurantIndex(tableNumber))
        return {};
    const auto found = orderImages[tableNumber].find(spriteName);
    return found == orderImages[tableNumber].end() ? Picture() : found->second;
}

void ProductsGame::describe(Schema<ProductsGame>& schema) {
    schema.field("icons", &ProductsGame::icons);
}

void ProductsGame::onCreate() {
    if (!becomeInstance(instance))
        return;
    for (const auto& [slot, picture] : icons)
        setSprite(slot, picture);
}

int ProductsGame::startOrder() const {
    return beforeTheScene;
}

} // namespace marvoni
