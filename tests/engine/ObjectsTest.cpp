/*
 * Pins down the life of objects: when they are created, started and destroyed, what outlives a
 * scene, and how cloning, reparenting and draw order behave. Most tests open a scene, empty the
 * probe journal, act, and compare the lines that follow, so both the order and the absence of
 * callbacks are checked. Callbacks that misbehave on purpose are attached through whenUpdated and
 * whenDestroyed. Frames pass only when a test steps, waits or opens a scene.
 */
#include "engine/EngineTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace marvoni {
namespace {

using Objects = EngineTest;

TEST_F(Objects, ASceneChangeSaysGoodbyeThenCreatesThenStartsInOrder) {
    open(R"({"name": "Old", "Probe": {}})");
    setTimeScale(0);
    takeJournal();
    // A bare value for Probe sets its order, so the orders are 5, 0 and -1, the reverse of the
    // scene's own sequence. All creates must come before the first start.
    open(R"({"name": "Late", "LateProbe": {}}, {"name": "Plain", "Probe": {}}, {"name": "Early", "Probe": -1})",
         "Next");
    EXPECT_EQ(takeJournal(), (Lines{"Old destroy", "Early create", "Plain create", "Late create", "Early start",
                                    "Plain start", "Late start"}));
    EXPECT_EQ(timeScale(), 1);
    player.quit();
    // One goodbye from Old and three from the second scene when the player quits.
    EXPECT_EQ(player.save().getInt("goodbyes"), 4);
}

TEST_F(Objects, AnInactiveObjectIsCreatedAtItsFirstActivationOnly) {
    open(R"({"name": "Box", "active": false, "children": [{"name": "Inner", "LateProbe": {}}]},
            {"name": "Sleeper", "active": false, "Mayfly": {}})");
    ASSERT_TRUE(findFirst<Probe>());
    // The two are Inner, under an inactive parent, and Sleeper, whose Mayfly is a subtype of
    // Probe.
    EXPECT_EQ(findAll<Probe>().size(), 2u) << "a type finds its subtypes, also asleep";
    findFirst<Mayfly>()->note("asked before it was created");
    EXPECT_EQ(takeJournal(), Lines{"Sleeper asked before it was created"});
    // The second round shows the box again and must add no lines, since creating and starting
    // happen once.
    for (int time = 0; time < 2; ++time) {
        player.object("Box")->show();
        player.step();
        player.object("Box")->hide();
    }
    EXPECT_EQ(takeJournal(), (Lines{"Inner create", "Inner start"}));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndCompletesNothing) {
    open(R"({"name": "Doomed", "Probe": {}}, {"name": "Watcher", "Probe": {}})");
    const auto doomed = probe("Doomed");
    bool wasCalled = false;
    // The animation belongs to Watcher, which lives on, but moves Doomed. Losing its target must
    // end it without running the follow-up.
    probe("Watcher")->moveTo(doomed, {9, 9}, 0.1f).then([&] { wasCalled = true; });
    doomed->after(0.1f, [&] { wasCalled = true; });
    doomed->destroy();
    // destroy only marks the object, so the reference stays valid until the frame is over.
    EXPECT_TRUE(doomed);
    player.wait(0.5f);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(wasCalled);

    // Its place in the table goes to another, and the old reference still reads as empty.
    for (int count = 0; count < 10; ++count)
        Object::create("Newcomer")->add<Probe>();
    EXPECT_FALSE(doomed);
}

TEST_F(Objects, WhatASceneDestroysAsItStartsIsGoneBeforeItsFirstFrame) {
    open(R"({"name": "Offer", "Mayfly": {}})");
    // Checked without another step: the Mayfly's destroy during its start must already have taken
    // effect when opening returns.
    EXPECT_TRUE(player.objects("Offer").empty());
}

TEST_F(Objects, NothingThatAGoodbyeDoesCreatesAnythingInTheDyingTreeOrSkipsAGoodbye) {
    open(R"({"name": "Stray", "Probe": {}}, {"name": "Box", "children": [
             {"name": "First", "Probe": {}}, {"name": "Unborn", "active": false, "Probe": {}}, {"name": "Last", "Probe": {}}]})");
    const auto box = player.object("Box");
    // Runs while Box is being destroyed, after First has said goodbye. It tries to revive First,
    // wake Unborn, bring Stray and a copy of it into the dying tree, and destroy Box again. The
    // other probes are looked up beforehand and captured.
    probe("Last")->whenDestroyed = [&, first = probe("First"), unborn = probe("Unborn"), stray = probe("Stray")] {
        first->hide();
        first->show();
        unborn->show();
        stray->cloneUnder(box);
        stray->setParent(box);
        box->destroyNow();
    };
    takeJournal();
    box->destroyNow();
    player.quit();
    // Unborn was never created, so it has no goodbye. The lack of any create line, and the single
    // line for Stray, show that the copy never came to life.
    EXPECT_EQ(takeJournal(), (Lines{"First destroy", "Last destroy", "Stray destroy"}));
}

TEST_F(Objects, AnEmptyReferenceEndsOnlyThatCallback) {
    open(R"({"name": "Shelf", "children": [{"name": "Broken", "Probe": {}}]}, {"name": "Sound", "Probe": {}})");
    int updates = 0;
    // other was never set, so this call raises the fault expected below. Sound must still get its
    // update in the same step.
    probe("Broken")->whenUpdated = [&] { probe("Broken")->other->hide(); };
    probe("Sound")->whenUpdated = [&] { ++updates; };
    player.step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(player.takeFaults(), Lines{"Shelf/Broken: used an empty reference to Object"});
}

TEST_F(Objects, AServiceIsKeptWithItsChildrenAndItsDuplicateNeverStarts) {
    const std::string service = R"({"name": "Service", "ServiceProbe": {}, "children": [{"name": "Child"}]})";
    open(service);
    const auto first = ServiceProbe::instance;
    takeJournal();
    open(service, "Next");
    EXPECT_EQ(ServiceProbe::instance, first);
    EXPECT_EQ(player.objects("Service/Child").size(), 1u);
    // ServiceProbe does not record its creation, so an empty journal shows that the duplicate
    // neither started nor said goodbye, and that the first one did not start again.
    EXPECT_EQ(takeJournal(), Lines{});
}

TEST_F(Objects, WhatIsKeptAboveEverythingLiesOverWhatIsKeptLater) {
    open(R"({"name": "Notice"}, {"name": "Sheet"}, {"name": "Dialog"})");
    const auto notice = player.object("Notice");
    // Notice is kept before Sheet, so its place on top must come from this call and not from the
    // order in which the two were kept.
    notice->keepAboveEverything();
    notice->keepAcrossScenes();
    player.object("Sheet")->keepAcrossScenes();
    // The first Dialog was not kept, so the name now means the one from the new scene.
    open(R"({"name": "Dialog"})", "Next");
    EXPECT_TRUE(notice->liesOver(player.object("Sheet")));
    EXPECT_TRUE(notice->liesOver(player.object("Dialog")));
    EXPECT_TRUE(player.object("Sheet")->liesOver(player.object("Dialog")));
}

TEST_F(Objects, ACloneHasItsOwnListsAndInnerReferencesButNoAnimations) {
    open(R"json({"name": "Outside", "Probe": {}},
         {"name": "Plate", "at": [100, 100], "Image": {"picture": "ui/coin", "alpha": 0.5},
          "Button": "Food.note(tapped)", "Probe": {"other": "Food", "numbers": [1, 2], "friends": ["Food", "Outside"]},
          "children": [{"name": "Food", "active": false, "Probe": {}}]})json");
    const auto plate = probe("Plate");
    // Started before cloning: the copy must not inherit the movement. It also takes the original
    // away from the spot that is tapped later.
    plate->moveTo(plate, {500, 100}, 0.1f);
    const auto copy = plate->clone()->get<Probe>();
    plate->numbers.clear();
    copy->child(0)->rename("Copied food");
    player.wait(0.2f);

    EXPECT_EQ(copy->position(), (Vec2{100, 100}));
    EXPECT_EQ(copy->numbers, (std::vector{1, 2}));
    EXPECT_EQ(copy->other, copy->child(0));
    EXPECT_FALSE(copy->other->isActive());
    // The reference to Food now points to the copy's own child, while Outside, which is not part
    // of the plate, stays shared.
    EXPECT_EQ(copy->friends, (std::vector{copy->child(0)->get<Probe>(), probe("Outside")}));
    EXPECT_EQ(copy->image()->alpha(), 0.5f);
    takeJournal();
    player.tap(copy);
    // The renamed child shows that the button's action was redirected too. It works although that
    // child is inactive.
    EXPECT_EQ(takeJournal(), Lines{"Copied food tapped"});
}

TEST_F(Objects, ReparentingKeepsTheWorldPositionAndAnIndexPastTheEndClamps) {
    open(
        R"({"name": "Turned", "at": [300, 200], "rotation": 90, "scale": 2, "children": [{"name": "A"}, {"name": "B"}]},
            {"name": "Loose", "at": [300, 260]})");
    const auto loose = player.object("Loose");
    loose->setParent(player.object("Turned"));
    EXPECT_NEAR(length(loose->position() - Vec2{300, 260}), 0, 0.01);
    // Loose is 60 below its new parent. Undoing the scale of 2 gives 30, and undoing the quarter
    // turn puts that on the x axis.
    EXPECT_NEAR(length(loose->localPosition() - Vec2{30, 0}), 0, 0.01);
    player.object("A")->setSiblingIndex(99);
    // Loose was appended after B, and index 99 then puts A behind both.
    EXPECT_EQ(player.object("Turned")->children(), (std::vector{player.object("B"), loose, player.object("A")}));
}

TEST_F(Objects, DrawOrderDecidesWhatLiesOver) {
    open(R"({"name": "Back", "children": [{"name": "Deep", "children": [{"name": "Deeper"}]}, {"name": "Late"}]},
            {"name": "Front", "children": [{"name": "Leaf"}]})");
    const auto over = [&](const char* upper, const char* lower) {
        return player.object(upper)->liesOver(player.object(lower));
    };
    // A later sibling lies over everything inside an earlier one, however deep: Late is above
    // Deeper. A child lies over its parent. Each pair is also tried in reverse.
    for (const auto& [upper, lower] :
         {std::pair{"Front", "Back"}, {"Leaf", "Deeper"}, {"Late", "Deeper"}, {"Deeper", "Back"}, {"Leaf", "Front"}}) {
        EXPECT_TRUE(over(upper, lower)) << upper << " over " << lower;
        EXPECT_FALSE(over(lower, upper)) << lower << " over " << upper;
    }
    EXPECT_FALSE(over("Leaf", "Leaf"));
}

} // namespace
} // namespace marvoni
