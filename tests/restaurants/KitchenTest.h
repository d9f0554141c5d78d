// A fixture for stories in a restaurant's kitchen. The story writes its own level, so it holds whatever the level plans
// say.
#pragma once

#include "catalogue/ProductsGame.h"
#include "core/GameEconomy.h"
#include "engine/content/PictureSource.h"
#include "engine/drawing/Rasterisers.h"
#include "engine/widgets/Image.h"
#include "playtest/Player.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/OrderImagesHandler.h"
#include "shift/kitchen/Plate.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/Stove.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace marvoni {

class KitchenTest : public testing::Test {
protected:
    using Keys = std::vector<std::string>;

    KitchenTest() { player.bootServices(); }

    /// The second job of a level, with patient customers and a target out of reach. The first customer's orders are
    /// open.
    void startShift(int restaurant, int level, const std::vector<Keys>& customers, int sideTarget = 0) {
        static_cast<LevelDefinition&>(economy()) = {.levelNumber = level,
                                                    .subLevelNumber = 1,
                                                    .targetCoins = 9999,
                                                    .targetCustomerTime = 900,
                                                    .totalCustomerOfLevel = static_cast<int>(customers.size()),
                                                    .sideTarget = sideTarget,
                                                    .gpNumber = restaurant - 1,
                                                    .unlockItemNumbers = unlockItems,
                                                    .levelDataList = customers};
        player.open("Table " + std::to_string(restaurant));
        awaitCustomers(1);
    }

    void awaitCustomers(int count) {
        ASSERT_TRUE(player.waitUntil([&] {
            return std::ranges::count_if(player.find<Customer>(), [](const auto& each) { return each->isWaiting; }) >=
                   count;
        }));
    }

    void setSaved(const std::string& key, int value) { player.save().setInt(key, value); }

    template <class T>
    Ref<T> the(const std::string& name) {
        return player.object(name)->getInChildren<T>();
    }
    Ref<Table> table() { return findFirst<Table>(); }
    Ref<Plate> plate(const std::string& name) { return the<Plate>(name); }
    Ref<CookingItem> onStove(const std::string& name) { return the<Stove>(name)->itemOnStove; }
    struct LookOnPlate {
        std::string plate;
        Key key;
        /// The end of its picture's name.
        std::string picture;
    };
    /// Each item lies on its plate in that picture, and the order bubbles of the restaurant show the same one.
    void expectLooks(int restaurant, const std::vector<LookOnPlate>& looks) {
        for (const auto& [name, key, picture] : looks) {
            Picture onPlate;
            for (const auto& item : plate(name)->parentOfItems->children())
                if (const auto food = item->get<Food>(); food && food->nameOfItem == key)
                    onPlate = item->image()->picture;
            EXPECT_TRUE(onPlate.name().ends_with(picture)) << key << " " << onPlate.name();
            EXPECT_EQ(catalogue().getSprite(key, restaurant - 1), onPlate) << key;
        }
    }
    /// A picture's drawing and variants, such as "cream.svg+fine".
    static std::string drawingOf(const Picture& picture) {
        return picture.name().substr(picture.name().rfind('/') + 1);
    }
    /// What has arrived in a holder.
    Ref<Food> inHolder(const std::string& name) { return the<ReadyToServeItemHolder>(name)->itemInHolder; }

    /// The file names of the effects that a tap sets off at once.
    Keys heardOnTapping(const std::string& name) {
        player.audio.effects.clear();
        player.tap(name);
        Keys heard;
        for (const std::string& path : player.audio.effects)
            heard.push_back(path.substr(path.rfind('/') + 1));
        std::ranges::sort(heard);
        return heard;
    }

    /// The drawings on a plate, from the bottom up.
    Keys layersOf(Ref<Plate> dish) {
        Keys layers;
        for (const auto& layer : dish->parentOfItems->children()) {
            const std::string& path = layer->image()->picture.name();
            const auto start = path.rfind('/') + 1;
            layers.push_back(path.substr(start, path.find('.') - start));
        }
        return layers;
    }

    /// Taps what waits in each holder twice in quick succession, the second time where it was.
    void tapTwiceInEach(const Keys& holders) {
        for (const std::string& holder : holders) {
            const auto product = inHolder(holder);
            player.tap(product);
            player.tap(product->position());
        }
    }

    /// How many orders all the customers in the room have had.
    int ordersServed() {
        int served = 0;
        for (const auto& customer : player.find<Customer>())
            served += static_cast<int>(std::ranges::count(customer->orderID, "Order Served"));
        return served;
    }

    /// Taps the raw item, waits until it is done and taps it off the stove.
    void cook(const std::string& item, const std::string& stove) {
        player.tap(item);
        ASSERT_TRUE(player.waitUntil([&] { return onStove(stove)->isCooked; }));
        player.tap(onStove(stove));
    }

    /// Each finer look of these order icons must stand out in the first waiting customer's bubble, at the size it is
    /// drawn there: an icon has `count` pictures, and each is compared with the one `step` places before it.
    void expectEachFinerIconToShow(const Keys& slots, std::size_t count, std::size_t step) {
        const auto customers = player.find<Customer>();
        const auto waiting = std::ranges::find_if(customers, [](const auto& each) { return each->isWaiting; });
        ASSERT_NE(waiting, customers.end());
        const float scale = length((*waiting)->orders.at(0)->child(0)->worldTransform().xAxis);
        const auto& icons = findFirst<OrderImagesHandler>()->icons;
        for (const auto& slot : slots) {
            const auto& pictures = icons.at(slot);
            ASSERT_EQ(pictures.size(), count) << slot;
            for (std::size_t finer = step; finer < count; ++finer)
                EXPECT_GT(shareChanged(pictures[finer - step], pictures[finer], scale), 0.08)
                    << slot << ": picture " << finer << " beside " << finer - step;
        }
    }

    /// The share of what `plain` covers, drawn `scale` times its native size, that looks different in `finer`: how
    /// plainly a player tells the two apart.
    static double shareChanged(const Picture& plain, const Picture& finer, float scale) {
        const auto pixels = [&](const Picture& picture) {
            const int width = static_cast<int>(std::ceil(picture.size().x * scale));
            const int height = static_cast<int>(std::ceil(picture.size().y * scale));
            Surface raster = rasterise(*picture.source(), width, height).surface;
            return Surface(SDL_ConvertSurfaceFormat(raster.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        };
        const Surface before = pixels(plain);
        const Surface after = pixels(finer);
        int covered = 0;
        int changed = 0;
        for (int y = 0; y < std::min(before->h, after->h); ++y)
            for (int x = 0; x < std::min(before->w, after->w); ++x) {
                const auto at = [&](const Surface& surface) {
                    return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                };
                const Uint8* old = at(before);
                const Uint8* now = at(after);
                if (std::max(old[3], now[3]) < 64)
                    continue;
                ++covered;
                int difference = 0;
                for (int channel = 0; channel < 4; ++channel)
                    difference = std::max(difference, std::abs(old[channel] - now[channel]));
                changed += difference > 64;
            }
        return covered ? static_cast<double>(changed) / covered : 0;
    }

    Player player;
    /// Places in the scene's list of unlockable items, for the next shift to unlock.
    std::vector<int> unlockItems;
};

} // namespace marvoni
