// The screen that a shop opens on, which has bars and power-up buttons to keep up to date.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class ShopHost : public Component {
public:
    virtual void showCoins() = 0;
    virtual void showGems() = 0;
    virtual void updateBoosterText() = 0;
};

} // namespace marvoni
