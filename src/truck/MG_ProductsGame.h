// The truck's catalogue, kept across scenes: it turns an item's key into its id, and its id into its icon.
#pragma once

#include "engine/objects/Component.h"

#include <optional>

namespace marvoni {

class MG_ProductsGame : public Component {
public:
    static inline Ref<MG_ProductsGame> instance;

    /// Restaurant by restaurant, variant by variant.
    std::vector<Picture> mgSpriteList;

    /// Pairs the icons with the items.
    void loadTableStuff();
    /// Nothing for anything but a key.
    std::optional<std::string> getIngridientsList(const std::string& idOfString) const;
    /// No picture for anything but an id.
    Picture getSprite(const std::string& spriteName) const;

    void onCreate() override;
    static void describe(Schema<MG_ProductsGame>& schema);

private:
    struct Item {
        std::string key;
        std::string id;
        Picture icon;
    };

    std::vector<Item> items;
};

} // namespace marvoni
