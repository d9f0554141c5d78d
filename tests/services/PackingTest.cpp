/*
 * Checks how content is divided between the built-in pack and the bundles, first on a tiny made-up
 * game and then on the real one. The first test compares the plan file by file. The second
 * collects the names of all scenes from a plain run, then starts the game as shipped and loads
 * every scene with no bundle present but its own.
 */
#include "engine/World.h"
#include "engine/scenes/Scenes.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/Player.h"
#include "services/bundles/AssetsLoadingScript.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(Packing, ABundleCarriesWhatItsSceneUsesThatIsNotBuiltIn) {
    // The dish becomes "crab+raw", "crab+burnt" and "sign". The part after the plus is not in the
    // file name, so both crabs need only crab.svg, which in turn brings claw.svg through
    // "claw+left"; "#leg" points into the same file and adds nothing.
    const std::map<std::string, std::string> files = {
        {"hut/Table 6.scene.json", R"({"objects": [{"prefab": "dish", "with": {"food": "crab"}}, {"Image": "coin"}]})"},
        {"hut/prefabs/dish.json", R"({"params": {"food": ""}, "Dish": {"looks": ["${food}+{raw,burnt}", "sign"]}})"},
        {"hut/art/crab.svg", R"(<svg><use href="#leg"/><use href="claw+left"/></svg>)"},
        {"hut/art/claw.svg", ""},
        {"hut/art/sign.svg", ""},
        {"hut/sound/tune.abc", ""},
        {"hut/sound/tune.ogg", ""},
        {"maps/Event 1.scene.json", R"({"objects": [{"Image": "/hut/art/sign"}]})"},
        {"maps/Event 2.scene.json", R"({"objects": [{"Image": "/hut/art/claw"}]})"},
        {"common/art/coin.svg", ""},
        {"levels/GameData.json", ""},
    };
    TemporaryDirectory content;
    for (const auto& [path, text] : files)
        writeFile(content / path, text);

    const PackingPlan plan = planPacks(PhysfsResources({content.path()}));
    // sign.svg is built in because the built-in Event 1 uses it, so Table 6 goes without it.
    // claw.svg is needed by two bundles and is in both, as neither can count on the other.
    // tune.ogg travels with Table 6 although no object names it, while tune.abc is in none of the
    // three sets.
    EXPECT_EQ(plan.builtIn,
              (FileSet{"common/art/coin.svg", "hut/art/sign.svg", "levels/GameData.json", "maps/Event 1.scene.json"}));
    EXPECT_EQ(plan.bundles.at("Event 2"), (FileSet{"hut/art/claw.svg", "maps/Event 2.scene.json"}));
    EXPECT_EQ(plan.bundles.at("Table 6"), (FileSet{"hut/Table 6.scene.json", "hut/art/claw.svg", "hut/art/crab.svg",
                                                   "hut/prefabs/dish.json", "hut/sound/tune.ogg"}));

    removeFile(content / "hut/prefabs/dish.json");
    EXPECT_THROW(planPacks(PhysfsResources({content.path()})), ContentError);
}

/// With no network, and each bundle by itself: none may lean on another.
TEST(Packing, EverySceneOfTheShippedGameLoadsInBothQualities) {
    std::vector<std::string> scenes;
    {
        // The block ends this player before the next one is created.
        Player developer;
        developer.bootEmpty();
        for (const auto& [scene, file] : world().scenes->library.scenes())
            scenes.push_back(scene);
    }
    for (const std::string_view scene : tableBundleScenes)
        EXPECT_EQ(std::ranges::count(scenes, scene), 1) << scene;
    for (const std::string_view scene : levelMapBundleScenes)
        EXPECT_EQ(std::ranges::count(scenes, scene), 1) << scene;

    // One amount of memory for each of the two qualities.
    for (const int memory : {1024, 8192}) {
        Player player({.asShipped = true});
        player.device.memory = memory;
        player.bootServices();
        const auto loader = AssetsLoadingScript::instance;
        for (const std::string& scene : scenes) {
            const auto map = std::ranges::find(levelMapBundleScenes, scene);
            const auto table = tableBundleOf(scene);
            // Whatever the round before has loaded is removed first, so that a file missing from
            // this scene's bundle cannot be found in another. With nothing loaded, a scene may
            // exist only if it belongs to neither list of bundles.
            loader->unloadTables();
            loader->unloadLevelMaps();
            EXPECT_EQ(sceneExists(scene), !table && map == levelMapBundleScenes.end()) << scene;
            if (table)
                loader->LoadTableDLCButton(*table);
            else if (map != levelMapBundleScenes.end())
                loader->LoadLevelMapDLCButton(map - levelMapBundleScenes.begin());
            ASSERT_TRUE(player.waitUntil([&] { return !loader->DLC_canvas->isActive(); })) << scene;
            EXPECT_NO_THROW(world().scenes->check(scene)) << scene;
        }
    }
}

} // namespace
} // namespace marvoni
