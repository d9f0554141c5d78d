/*
 * Loads scenes, prefabs and drawings from files added by the tests and checks how names,
 * parameters, pictures and variants are resolved. Some tests inspect the objects that result,
 * others the reported fault or the composed SVG text. Files have to be added before the scene that
 * uses them is opened. A failed or unfinished load must leave the running scene in place.
 */
#include "engine/EngineTest.h"
#include "engine/content/Drawing.h"
#include "engine/widgets/Image.h"
#include "platform/PhysfsResources.h"

namespace marvoni {
namespace {

using SceneFiles = EngineTest;

// Holds one case of each variant rule: raw turns #111111 into #222222, the circle appears only for
// fine, and the path is left out for raw.
const std::string square = R"(<svg width="10" height="10"><metadata>raw: #111111=#222222</metadata>
    <rect width="9" height="9" fill="#111111"/><circle data-only="fine" r="3"/><path data-not="raw" d="M0 0"/></svg>)";

TEST_F(SceneFiles, EachCopyOfAPrefabFindsItsOwnPartsAndTheScenesPictures) {
    player.addFile("common/art/test_food.svg", square);
    player.addFile("test/art/test_food.svg", square);
    // The component's type is itself a parameter, and the names inside are looked up from each
    // copy, so every stove finds its own Timer while Table is found outside it.
    player.addFile("common/prefabs/test_stove.json", R"({"params": {"type": "Probe", "unlock": 0, "food": null},
        "$type": {"other": "Timer", "numbers": ["$unlock"], "friends": "Table"}, "children": [
          {"name": "Timer"}, {"name": "Lock", "if": "$unlock"}, {"name": "Food", "Image": "${food}+raw"}]})");
    // Table comes first yet refers to stoves further down, so references must be resolved once all
    // objects exist. The braces expand to Stove 1 and Stove 2.
    open(R"({"name": "Table", "Probe": {"friends": "Stove {1..2}", "other": "Stove 2/Timer"}},
            {"prefab": "test_stove", "name": "Stove $n", "repeat": 2, "at": [10, 0], "step": [0, 50],
             "with": {"type": "LateProbe", "unlock": "$i", "food": "test_food"}, "overrides": {"Timer": {"at": [5, 5]}}})");

    const auto second = probe("Stove 2");
    EXPECT_EQ(probe("Table")->friends, (std::vector{probe("Stove 1"), second}));
    EXPECT_EQ(probe("Table")->other, second->other);
    // Stove 2 stands one step down at (10, 50), and the override adds (5, 5) for its Timer.
    EXPECT_EQ(second->other->position(), (Vec2{15, 55}));
    // $n counts from 1 but $i from 0, so the second stove gets 1. The first gets 0, which also
    // leaves out its Lock, hence the single one found below.
    EXPECT_EQ(second->numbers, std::vector{1});
    EXPECT_EQ(second->order, 5);
    // The prefab gives nearest no value; as a link it is filled in by the loader.
    EXPECT_EQ(second->nearest, second);
    EXPECT_EQ(player.objects("Lock").size(), 1u);
    // Both folders have a picture of this name. The scene's own wins, although the prefab lies in
    // common.
    EXPECT_EQ(second->findChild("Food")->image()->picture.name(), "test/art/test_food.svg+raw");
}

TEST_F(SceneFiles, APictureThatOutlivesItsSceneIsTheOneTheNextSceneGets) {
    player.addFile("test/art/test_food.svg", square);
    player.addFile("test/Kitchen.scene.json", R"({"objects": [{"name": "Food", "Image": "test_food"}]})");
    player.addFile("test/Yard.scene.json", R"({"objects": [{"name": "Tree"}]})");
    player.open("Kitchen");
    // Holding this picture through five scenes that do not use it must keep its source alive.
    // Comparing sources shows that the same one is shared, not loaded anew.
    const Picture kept = player.object("Food")->image()->picture;
    for (int scene = 0; scene < 5; ++scene)
        player.open("Yard");
    player.open("Kitchen");
    EXPECT_EQ(player.object("Food")->image()->picture.source(), kept.source());
}

TEST_F(SceneFiles, ABrokenOneNamesItsFileAndObjectAndTheRunningSceneStays) {
    // This prefab contains itself, as mirror.svg below includes itself: loading has to stop with a
    // message and not recurse without end.
    player.addFile("test/prefabs/loop.json",
                   R"({"name": "Culprit", "children": [{"name": "Culprit", "prefab": "loop"}]})");
    player.addFile("test/art/torn.svg", "<svg width='9' height='9'><g></svg>");
    player.addFile("test/art/mirror.svg", "<svg width='9' height='9'><use href='mirror'/></svg>");
    // Each pair is what goes into the object Culprit and a word that its fault has to contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Nonsense": {})", "Nonsense"},
        {R"("Probe": {"colour": 1})", "colour"},
        {R"("Probe": {"order": 1.5})", "whole number"},
        {R"("Probe": {"other": "Nobody"})", "Nobody"},
        {R"("Probe": {"other": "Twin"}, "children": [{"name": "Twin"}, {"name": "Twin"}])", "could be"},
        {R"("Button": "Culprit.explode")", "explode"},
        {R"("Image": "no_such_picture")", "no_such_picture"},
        {R"("Image": "ui/coin+mouldy")", "mouldy"},
        {R"("Image": "torn")", "torn.svg"},
        {R"("Image": "mirror")", "mirror.svg"},
        {R"("Text": "$typo")", "typo"},
        {R"("at": "here")", "at"},
        {R"("prefab": "absent")", "absent"},
        {R"("prefab": "loop")", "contains itself"},
    };
    open(R"({"name": "Survivor"})");
    for (const auto& [members, reason] : cases) {
        player.addFile("test/Broken.scene.json", std::string(R"({"objects": [{"name": "Culprit", )") + members + "}]}");
        loadScene("Broken");
        player.step();
        const auto faults = player.takeFaults();
        // Exactly one fault for each case: a single mistake must not set off further messages, and
        // taking the faults leaves none for the next round.
        ASSERT_EQ(faults.size(), 1u) << members;
        for (const char* word : {"test/", "Culprit", reason})
            EXPECT_NE(faults[0].find(word), std::string::npos) << faults[0];
        EXPECT_TRUE(player.object("Survivor"));
    }
}

TEST_F(SceneFiles, AGradualLoadReportsProgressWhileTheOldSceneRuns) {
    open(R"({"name": "Old"})");
    player.addFile("test/Next.scene.json", R"({"objects": [{"name": "New", "Probe": {}}]})");
    loadSceneGradually("Next");
    player.wait(0.1f);
    EXPECT_GT(sceneLoadProgress(), 0);
    EXPECT_LT(sceneLoadProgress(), 1);
    ASSERT_TRUE(player.waitUntil([] { return sceneLoadProgress() == 1; }));
    // Full progress means ready, not switched: New would have written a create line. The change
    // happens in the next step.
    EXPECT_EQ(takeJournal(), Lines{});
    player.step();
    EXPECT_EQ(sceneName(), "Next");
}

TEST_F(SceneFiles, VariantsSwapColoursAndLayersAlsoInIncludedDrawings) {
    player.addFile("test/art/food.svg", square);
    player.addFile("test/art/tray.svg", R"(<svg width="20" height="20"><use href="food+raw" x="4"/></svg>)");
    // Composes the tray, not the food, so each check concerns what reaches the included drawing.
    const auto has = [&](std::vector<std::string> variants, const char* text) {
        return composeDrawing(player.content(), "test/art/tray.svg", variants).svg.find(text) != std::string::npos;
    };
    EXPECT_TRUE(has({}, "#222222"));
    EXPECT_TRUE(has({}, "translate(4 0)"));
    // The tray asks for food+raw, so raw applies inside it even when the tray itself has no
    // variant.
    EXPECT_FALSE(has({}, "<path"));
    EXPECT_FALSE(has({"plain"}, "<circle"));
    // A variant of the tray is passed on to the food, in addition to raw.
    EXPECT_TRUE(has({"fine"}, "<circle"));
}

} // namespace
} // namespace marvoni
