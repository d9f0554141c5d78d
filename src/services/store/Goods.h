// What each of the store's products gives the player.
#pragma once

#include "core/Key.h"

namespace marvoni {

struct Goods {
    Key productId;
    int gems = 0;
    int coins = 0;
    int instCook = 0;
    int stopBurner = 0;
    int noAngry = 0;
    int doubleCoins = 0;
    int secondChance = 0;
    int candies = 0;
    int autoServe = 0;
    int increaseTime = 0;
    int addCustomers = 0;
    bool removesAds = false;

    /// Null for an id that the game does not sell.
    static const Goods* find(std::string_view productId);
    /// Adds them to what the player owns, whatever is on screen.
    void grant() const;
};

} // namespace marvoni
