/*
 * Checks the content against itself and the game against its seed. Scenes go through the loader's
 * own check, level plans are compared with the tables that their shifts open, and one shift is
 * played several times by the autoplayer to compare the results. Each test has its own Player,
 * which must have started before the world or a table is read.
 */
#include "core/GameConstants.h"
#include "engine/World.h"
#include "engine/scenes/Scenes.h"
#include "levels/LevelPlan.h"
#include "platform/Window.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(Content, EverySceneLoads) {
    Player player;
    player.bootEmpty();
    const auto scenes = world().scenes->library.scenes();
    EXPECT_EQ(scenes.size(), 25u);
    for (const auto& [name, file] : scenes) {
        try {
            world().scenes->check(name);
        } catch (const ContentError& error) {
            // A broken scene is noted and the loop goes on, so one run names them all.
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(Content, PlansAndKitchensAgreeOnWhatUnlocksAndWhen) {
    Player player;
    std::set<std::string> names;
    for (const LevelPlan& plan : levelPlans()) {
        SCOPED_TRACE(plan.sceneName());
        const auto table = openShift(player, {plan.first, 1, plan.isEvent});
        EXPECT_EQ(table->tutorialLevel, plan.first);
        EXPECT_EQ(table->isEventTable, plan.isEvent);
        for (const int level : table->unlockItemTutorialLevels)
            EXPECT_TRUE(plan.unlockAt(level) && !plan.unlockAt(level)->items.empty()) << level;
        // An object's name is its saved key.
        for (const auto item : table->unlockItemsbyLevel) {
            // The set spans all plans, so two restaurants that share a name fail too.
            EXPECT_TRUE(names.insert(item->name()).second) << item->name();
            EXPECT_TRUE(std::ranges::any_of(plan.unlocks, [&](const Unlock& unlock) {
                return std::ranges::count(unlock.items, item->name());
            })) << item->name();
        }
        // Recipes without ingredients are not counted as dishes.
        const auto dishes =
            std::ranges::count_if(plan.book().recipes(), [](auto& recipe) { return !recipe.ingredients.empty(); });
        EXPECT_EQ(std::ssize(plan.menuAt(plan.last)), dishes);
    }
}

TEST(Content, OneSeedAlwaysGivesOneShiftWhetherOrNotItIsDrawn) {
    const auto play = [](std::uint64_t seed, bool isDrawn) {
        Player player({.seed = seed});
        openShift(player, {12, 1});
        player.wait(10);
        if (isDrawn)
            player.window().draw();
        // The next random number is part of the result, so drawing that used up even one number
        // would show.
        return autoplay(player)
            .toData()
            .set("saved", player.save().getInt(totalCoins))
            .set("next", randomInt(0, 1 << 30))
            .dump();
    };
    EXPECT_EQ(play(7, false), play(7, true));
    EXPECT_NE(play(7, false), play(8, false));
}

} // namespace
} // namespace marvoni
