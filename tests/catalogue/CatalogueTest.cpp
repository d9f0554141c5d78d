/*
 * Checks the catalogue in both directions: ingredient keys must lead to a dish id, and an id must
 * lead back to its ordered keys. Further tests tie those keys to icon slots and follow the
 * pictures that loadTableStuff puts into them. The fixture starts the services before each test,
 * and the CompareList test does without it. Restaurant indexes count from zero, while key names
 * and worktop folders count from one, so index 0 goes with table1.
 */
#include "catalogue/IconSlots.h"
#include "catalogue/ProductsGame.h"
#include "core/GameConstants.h"
#include "engine/Log.h"
#include "engine/content/ContentNames.h"
#include "engine/content/Data.h"
#include "engine/widgets/Image.h"
#include "platform/PhysfsResources.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace marvoni {
namespace {

class Catalogue : public testing::Test {
protected:
    Catalogue() { player.bootServices(); }

    Player player;
};

TEST_F(Catalogue, EveryDishIsKnownByItsKeysInAnyOrder) {
    // The fixed seed repeats the same shuffles on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    std::vector<int> dishes(restaurantCount);
    for (int index = 0; index < restaurantCount; ++index) {
        // Taken by value, because the shuffle below must not reorder the recipe in the book
        // itself.
        for (Recipe recipe : recipeBook(index)->recipes()) {
            // An empty list has no order to test and is left out of the counts below.
            if (recipe.ingredients.empty())
                continue;
            std::ranges::shuffle(recipe.ingredients, random);
            EXPECT_EQ(catalogue().findId(index, recipe.ingredients), recipe.id);
            ++dishes[index];
        }
    }
    // Guards against a book that lost dishes, since the loop would pass over an empty one without
    // complaint. The fourteen entries also pin restaurantCount.
    EXPECT_EQ(dishes, std::vector({8, 8, 20, 29, 25, 45, 135, 79, 19, 12, 518, 28, 18, 42}));
}

// The answer for no match depends on the restaurant: index 0 gives Garbage, index 8 gives None.
// Code that compares with a single word would take the others for dish ids. In the case for index
// 10, the sum of two constants forms one key, so that list has three entries, not four.
TEST_F(Catalogue, WhatIsNoDishGetsTheRestaurantsWordForThat) {
    const struct {
        int index;
        Ingredients keys;
        std::string answer;
    } cases[] = {
        {0, {table1SteakPlate, table1Steak, table1BrownSauce}, "Garbage"},
        {0, {table2Juice}, "Garbage"},
        {2, {table3Pie, table3Cream, table3Cream}, "Garbage"},
        {5, {table6RicePlate, table6Rice1, table6Lemon, table6Chilli}, "Garbage"},
        {7, {table8soupPlate, table8GoulashSoup}, "Nashta...Pkay"},
        {8, {table9RicePlates, table9Rice}, "None"},
        {10, {table11SushiPlate, table11Rice1, table11Salmon + table11Rice2}, "Nashta"},
        {13, {table14SteakPlate, table14Steaks, table14MusturdSauce, table14Herbs, table14Onion}, "Garbage"},
    };
    for (const auto& [index, keys, answer] : cases)
        EXPECT_EQ(catalogue().findId(index, keys), answer) << testing::PrintToString(keys);
}

// A bowl of two mango scoops and one pistachio is not a bowl of one mango and two pistachio.
TEST(CompareList, CountsHowOftenEachKeyOccurs) {
    const struct {
        Ingredients a1, a2;
        bool equal;
    } cases[] = {
        {{"A", "A", "B"}, {"B", "A", "A"}, true},
        {{"A", "A", "B"}, {"A", "B", "B"}, false},
        {{"A", "B"}, {"A", "A", "B"}, false},
        {{"A", "B", "B"}, {"A", "B", "C"}, false},
        {{}, {}, true},
        {{"A", "b"}, {"A", "B"}, false},
    };
    for (const auto& [a1, a2, equal] : cases) {
        EXPECT_EQ(CompareList(a1, a2), equal) << testing::PrintToString(a1) << " " << testing::PrintToString(a2);
        // Checked both ways round because a one-sided search is fooled by length: each key of A, B
        // occurs in A, A, B, yet the lists differ.
        EXPECT_EQ(CompareList(a2, a1), equal) << testing::PrintToString(a2) << " " << testing::PrintToString(a1);
    }
}

TEST_F(Catalogue, EachIceCreamBowlIsTheOneWithItsOwnScoopsAndOnlyTheNoodleBarSaysWhenNothingMatches) {
    // Both bowls contain the same set of keys and differ only in how often two of them occur, so a
    // lookup that ignored counts could not tell them apart.
    const Ingredients bowl = {table7IceCreamPlate,  table7IceCreamWafers, table7IceCream_Pista,
                              table7IceCream_Pista, table7IceCream_Mango, table7IceCreamChocolate};
    const Ingredients otherBowl = {table7IceCreamPlate,  table7IceCreamWafers, table7IceCream_Mango,
                                   table7IceCream_Mango, table7IceCream_Pista, table7IceCreamChocolate};
    EXPECT_EQ(catalogue().findId(6, bowl), "T7_D25");
    EXPECT_EQ(catalogue().findId(6, otherBowl), "T7_D13");

    // Static, so that the lambda can reach it without a capture.
    static int misses = 0;
    const LogSink before =
        setLogSink([](LogLevel, const std::string& message) { misses += message == "No list isFound :"; });
    for (int index = 0; index < restaurantCount; ++index)
        catalogue().findId(index, {table1Juice});
    catalogue().findId(4, {table5Juice});
    setLogSink(before);
    // Only one of the fifteen lookups above may log this message; a further restaurant that began
    // to log it would fail here.
    EXPECT_EQ(misses, 1);
    // An empty list is a dish of its own at index 10, not a miss.
    EXPECT_EQ(catalogue().findId(10, {}), "T11_C513");
}

// Level files and the tutorial name dishes by id, so the rules that generate the families must never renumber them.
TEST_F(Catalogue, GeneratedFamiliesKeepTheirNumbersAndTheirStackingOrder) {
    const struct {
        int index;
        std::string id;
        Ingredients keys;
    } cases[] = {
        {3, "T4_B12", {table4CakePlate, table4Cake, table4CreamCake, table4Strabery}},
        {4, "T5_A5", {table5DangoPlate, table5Dango, table5BlackSeed, table5strabery}},
        {5, "T6_A25", {table6RicePlate, table6Rice1, table6Crabs, table6Shrimps, table6Lemon}},
        {7, "T8_D12", {table8GolGappy_Plate, table8StraberyIceCream, table8Strabery}},
        {10, "T11_C130", {table11SushiPlate, table11Rice1, table11Rice2, table11Omellate + table11Rice2}},
        {10, "T11_C513", {}},
        {13, "T14_A19", {table14SteakPlate, table14Steaks, table14Bread, table14Onion}},
    };
    for (const auto& [index, id, keys] : cases) {
        const Ingredients* listed = catalogue().getIngridientsList(id, index);
        // Has to be an ASSERT, as the next line dereferences the pointer.
        ASSERT_TRUE(listed) << id;
        // Compares position by position, unlike findId, so a changed stacking order fails even
        // when the keys are the same.
        EXPECT_EQ(*listed, keys) << id;
    }
    // T1_A1 belongs to index 0. Another restaurant, and the indexes just outside either end of the
    // range, must give null.
    for (const int otherIndex : {-1, 1, restaurantCount})
        EXPECT_FALSE(catalogue().getIngridientsList("T1_A1", otherIndex));
}

TEST_F(Catalogue, EveryIngredientOfADishHasAnIconSlotInItsRestaurant) {
    // The index is part of the entry, so two restaurants may share a key, but a repeat within one
    // restaurant makes insert report false.
    std::set<std::pair<int, std::string>> slots;
    for (const IconSlot& slot : iconSlots())
        EXPECT_TRUE(slots.insert({slot.restaurantIndex, slot.key()}).second) << slot.key();
    for (int index = 0; index < restaurantCount; ++index)
        for (const Recipe& recipe : recipeBook(index)->recipes())
            for (const std::string& key : recipe.ingredients)
                EXPECT_TRUE(slots.contains({index, key})) << key;
}

// Before any shift has run, every order icon is already a picture of the restaurant's own icon drawing.
TEST_F(Catalogue, EveryIconSlotHoldsAPictureOfItsRestaurantFromTheStart) {
    // Cuts the name at the first plus sign. Without one, find returns npos and substr keeps the
    // whole name.
    const auto drawingOf = [](const Picture& picture) { return picture.name().substr(0, picture.name().find('+')); };
    std::map<std::string, std::string> drawings;
    for (int number = 1; number <= restaurantCount; ++number) {
        const std::string worktop = "restaurants/table" + std::to_string(number) + "/prefabs/worktop.json";
        const Data prefab = Data::load(player.content(), worktop);
        const Data& icons = prefab["with"]["icons"];
        for (int at = 0; at < icons.size(); ++at) {
            const Data& pictures = icons[at];
            // An entry is either one name or a list of names; the first name after brace expansion
            // stands for its drawing.
            const std::string first = expandBraces((pictures.isArray() ? pictures[0] : pictures).toString()).front();
            const Data image = Data::object().set("Image", first);
            drawings[icons.keyAt(at)] = drawingOf(player.place(image.dump(), worktop)->image()->picture);
        }
    }
    for (int index = 0; index < restaurantCount; ++index)
        catalogue().loadTableStuff(index);
    for (const IconSlot& slot : iconSlots()) {
        const Picture icon = catalogue().getSprite(slot.key(), slot.restaurantIndex);
        ASSERT_TRUE(icon) << slot.name;
        // A slot that no worktop lists yields an empty string here, which no named drawing can
        // equal.
        EXPECT_EQ(drawingOf(icon), drawings[slot.name]) << slot.name;
    }
}

TEST_F(Catalogue, AnIconChangesOnlyWhenItsRestaurantIsReloaded) {
    const Picture coin = player.place(R"({"Image": "ui/coin"})")->image()->picture;
    const Picture gem = player.place(R"({"Image": "ui/gem"})")->image()->picture;

    // A new sprite waits until loadTableStuff runs for its restaurant. The coin is set before the
    // first loadTableStuff(0) and appears; the gem is set after it and stays hidden until the
    // second.
    catalogue().setSprite("table1CakeSprite", coin);
    catalogue().loadTableStuff(0);
    // The same slot answers to its sprite name and to its ingredient key.
    catalogue().setSprite(table1Cake, gem);
    catalogue().loadTableStuff(1);
    EXPECT_EQ(catalogue().getSprite(table1Cake, 0), coin);
    // The key belongs to index 0, so restaurant 1 has no picture for it even after loading.
    EXPECT_FALSE(catalogue().getSprite(table1Cake, 1));

    catalogue().loadTableStuff(0);
    EXPECT_EQ(catalogue().getSprite(table1Cake, 0), gem);
    // A name without a slot is an error, not a silent no-op.
    EXPECT_THROW(catalogue().setSprite("table1PizzaSprite", gem), Fault);
}

} // namespace
} // namespace marvoni
