// The recipe catalogue: which dish is on this plate, what goes into that order, and the icons that show it.
// `tableNumber` is always a restaurant's index, its number minus one.
#pragma once

#include "catalogue/RecipeBook.h"
#include "engine/objects/Component.h"

#include <array>

namespace marvoni {

class ProductsGame : public Component {
public:
    static inline Ref<ProductsGame> instance;

    /// By slot name: the scene's own picture for every order icon, held until a restaurant puts its own there.
    std::map<std::string, Picture> icons;

    /// The id of the dish that these ingredients make in any order, or the restaurant's word for no dish.
    std::string findId(int tableNumber, const Ingredients& ingridients) const;
    /// The catalogue's own list, in the order its icons stack; null unless the restaurant has that recipe.
    const Ingredients* getIngridientsList(const std::string& idOfString, int tableNumber) const;

    /// Puts a picture in an icon slot, named by its own name or by its ingredient. It shows after `loadTableStuff`.
    /// A slot that does not exist is a fault.
    void setSprite(const std::string& slotOrIngredient, const Picture& picture);
    /// Makes the pictures now in the restaurant's slots its order icons.
    void loadTableStuff(int tableNumber);
    /// The order icon of an ingredient, or no picture.
    Picture getSprite(const std::string& spriteName, int tableNumber) const;

    void onCreate() override;
    int startOrder() const override;

    static void describe(Schema<ProductsGame>& schema);

private:
    using PicturesByIngredient = std::map<std::string, Picture>;

    std::array<PicturesByIngredient, restaurantCount> slots;
    std::array<PicturesByIngredient, restaurantCount> orderImages;
};

inline ProductsGame& catalogue() {
    return *ProductsGame::instance;
}

} // namespace marvoni
