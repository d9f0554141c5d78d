// The truck's counter: a scrolling row of shelves, one for each restaurant, whose items never run out.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class MG_CustomerManager;
class ScrollBar;

class MG_OrderServingScript : public Component {
public:
    Ref<MG_CustomerManager> customerManager;
    /// The item's key.
    std::string idOfProduct;
    int priceOfServingItem = 0;
    bool isClickable = true;
    /// How it looks on the tray.
    Picture itemSelfSprite;

    /// Offers it to the customer at the hatch.
    void serveItem() const;

    void onTap() override;
    static void describe(Schema<MG_OrderServingScript>& schema);
};

class MG_ItemManager : public Component {
public:
    Ref<ScrollBar> scroll;
    /// The shelves, by restaurant.
    std::vector<Ref<Object>> tableItems;

    /// Shows the shelves of the restaurants up to that index.
    void unlockItems(int gpNum);
    /// Scrolls to the newest shelf.
    void setScrollRectToOne();
    /// Offers each item once.
    void serveReadyItems();

    static void describe(Schema<MG_ItemManager>& schema);

private:
    std::vector<Ref<MG_OrderServingScript>> itemsOnShow;
};

} // namespace marvoni
