/*
 * Lays out the shelves that are unlocked and offers their items to the queue. A tap and auto-serve
 * meet in `serveItem`, and the customer manager decides whether the item is wanted. `unlockItems`
 * must run before `serveReadyItems`, which goes through the list it gathers.
 */
#include "truck/shift/MG_ItemManager.h"

#include "core/SoundManager.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/ListLayout.h"
#include "engine/widgets/ScrollView.h"
#include "truck/shift/MG_CustomerManager.h"

#include <algorithm>

namespace marvoni {

void MG_OrderServingScript::describe(Schema<MG_OrderServingScript>& schema) {
    using Self = MG_OrderServingScript;
    schema.link("customerManager", &Self::customerManager)
        .field("idOfProduct", &Self::idOfProduct)
        .field("priceOfServingItem", &Self::priceOfServingItem)
        .field("isClickable", &Self::isClickable)
        .field("itemSelfSprite", &Self::itemSelfSprite);
}

void MG_OrderServingScript::serveItem() const {
    customerManager->clickedOnItem(*this);
}

void MG_OrderServingScript::onTap() {
    // Tested for taps only; auto-serve calls `serveItem` directly.
    if (isClickable)
        serveItem();
    else
        get<Animator>()->play("Click Item");
    sounds().itemTapSound();
}

void MG_ItemManager::describe(Schema<MG_ItemManager>& schema) {
    schema.field("scroll", &MG_ItemManager::scroll).field("tableItems", &MG_ItemManager::tableItems);
}

void MG_ItemManager::unlockItems(int gpNum) {
    // The index itself is included: 2 shows shelves 0, 1 and 2.
    for (int index = 0; index <= gpNum; ++index) {
        const auto shelf = tableItems.at(index);
        // Arranged before the content is measured below.
        shelf->get<ListLayout>()->arrange();
        shelf->show();
        for (const auto& item : shelf->getAllInChildren<MG_OrderServingScript>())
            itemsOnShow.push_back(item);
    }
    // Too few to fill the counter stand in its middle.
    ScrollView& view = *scroll->view;
    float& width = view.object()->size.value().x;
    // Shrinks the view but does not widen it: a view of 900 with 600 of content becomes 600, and
    // with 1200 it stays 900. `width` is a reference, so this resizes the view itself.
    width = std::min(width, view.content->localBounds().size().x);
}

void MG_ItemManager::setScrollRectToOne() {
    scroll->setValue(1);
}

void MG_ItemManager::serveReadyItems() {
    for (const auto& item : itemsOnShow)
        item->serveItem();
}

} // namespace marvoni
