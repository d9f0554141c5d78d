// What an upgrade card needs of the screen that lists it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class UpgradeItems;

class CardList : public Component {
public:
    virtual void clickOnItemForUpgrade(Ref<UpgradeItems> card) = 0;
    /// A card was redrawn: every price box should show again whether the player can afford it.
    virtual void recommendOption() = 0;
};

} // namespace marvoni
