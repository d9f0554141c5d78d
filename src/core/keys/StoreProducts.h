// The ids under which the store sells coins, gems, packs and the removal of advertisements.
#pragma once

#include "core/Key.h"

namespace marvoni {
// Lists the product ids by which purchases are named, as plain constants without prices or
// purchase logic. An id has to match the store's own entry letter for letter, or the store will
// not recognise the product.
inline namespace GameConstants {

// clang-format off
inline constexpr Key coinPackOf500 = "com.tarvello.marvoni.coins500";
// The number is part of the id's text. Changing it names a different product, not a different
// number of coins.
inline constexpr Key coinPackOf1000 = "com.tarvello.marvoni.coins1000";
inline constexpr Key coinPackOf1500 = "com.tarvello.marvoni.coins1500";
inline constexpr Key coinPackOf2000 = "com.tarvello.marvoni.coins2000";
inline constexpr Key gemsPackOf100 = "com.tarvello.marvoni.gems100";
inline constexpr Key gemsPackOf250 = "com.tarvello.marvoni.gems250";
inline constexpr Key gemsPackOf500 = "com.tarvello.marvoni.gems500";
inline constexpr Key gemsPackOf750 = "com.tarvello.marvoni.gems750";
inline constexpr Key removeAds = "com.tarvello.marvoni.removeads";
inline constexpr Key inAppStarterPack = "com.tarvello.marvoni.starterpack";
inline constexpr Key inAppSuperStarterPack = "com.tarvello.marvoni.superstarterpack";
inline constexpr Key inAppEconomyPack = "com.tarvello.marvoni.economypack";
inline constexpr Key inAppSuperEconomyPack = "com.tarvello.marvoni.supereconomypack";
inline constexpr Key inAppMegaPack = "com.tarvello.marvoni.megapack";
inline constexpr Key inAppSuperMegaPack = "com.tarvello.marvoni.supermegapack";
// Keep the spelling famus in the text: another spelling would be another id.
inline constexpr Key inAppWorldFamusPack = "com.tarvello.marvoni.worldfamuspack";
inline constexpr Key inAppSuperWorldFamusPack = "com.tarvello.marvoni.superworldfamuspack";
// clang-format on

} // namespace GameConstants
} // namespace marvoni
