/*
 * Pins down how routines, waits, animations and clips share the engine's stepped time. The fixture
 * opens a scene with one object, A, whose Probe writes lines to a journal; a test starts work on
 * A, lets steps pass through the player and compares what takeJournal returns, in content and in
 * order. Taking the journal empties it, so a comparison covers only what happened since the one
 * before. The durations are chosen against steps of a sixtieth of a second. The last test stands
 * apart: it turns local into universal time with plain numbers.
 */
#include "engine/EngineTest.h"
#include "engine/effects/Animator.h"
#include "engine/time/Moments.h"
#include "engine/widgets/Image.h"

namespace marvoni {
namespace {

class Time : public EngineTest {
protected:
    Time() {
        open(R"({"name": "A", "Image": "ui/coin", "Probe": {}})");
        a = probe("A");
        // Drops the lines that opening the scene wrote, such as "A create" and "A start", so that
        // a test sees only its own.
        takeJournal();
    }

    // The text is taken by value because the coroutine outlives the call: its frame keeps the
    // copy, where a reference to a temporary would dangle after the wait.
    Routine noteAfter(float seconds, std::string what) {
        co_await wait(seconds);
        a->note(what);
    }
    std::function<void()> noting(std::string what) {
        return [=, this] { a->note(what); };
    }

    Ref<Probe> a;
};

TEST_F(Time, WaitsLastAtLeastAStepEndOnTimeAndResumeInStartOrder) {
    // At 60 steps a second, 0.1 s is 6 steps and 0.095 s is 5.7, which ends in the sixth step too.
    // Both resume in that step, in the order they were started and not by the shorter wait. Even a
    // wait of 0 does not resume inside the call.
    a->start(noteAfter(0.1f, "first"));
    a->start(noteAfter(0.095f, "second"));
    a->start(noteAfter(0, "at once"));
    EXPECT_EQ(takeJournal(), Lines{});
    // A capture would live in the lambda object, which is gone after this statement while the
    // coroutine goes on. The Probe is therefore a parameter, which the coroutine's frame keeps.
    a->start([](Probe& self) -> Routine {
        self.note("began in the call");
        co_await nextStep();
    }(*a));
    EXPECT_EQ(takeJournal(), Lines{"A began in the call"});
    player.wait(5.0f / stepsPerSecond);
    EXPECT_EQ(takeJournal(), Lines{"A at once"});
    player.step();
    EXPECT_EQ(takeJournal(), (Lines{"A first", "A second"}));
}

TEST_F(Time, ARoutineDiesWithItsObjectsActivityButAChainAndAnAnimationDoNot) {
    a->start(noteAfter(0.1f, "routine"));
    a->startChain(noteAfter(0.1f, "chain"));
    // Hidden for one step, far less than 0.1 s: a routine that was merely paused would still
    // finish in the second waited below, so its missing line shows that it ended.
    a->hide();
    a->start(noteAfter(0.1f, "started while hidden"));
    a->moveTo(a, {1, 1}, 0.1f).then(noting("animation"));
    player.step();
    a->show();
    player.wait(1);
    EXPECT_EQ(takeJournal(), (Lines{"A chain", "A animation"}));
}

TEST_F(Time, ARoutineMayStopItselfAndEndsWhenItsAnimationIsKilled) {
    struct Story {
        Ref<Probe> a;
        RoutineHandle handle;

        Routine stopsItself() {
            // Starting runs the body up to its first wait before the handle is returned, so
            // without this wait the handle would be used before it is assigned.
            co_await nextStep();
            // Stopping from inside does not cut the running code short; it takes effect at the
            // next co_await. The first note is written, the second is not.
            handle.stop();
            a->note("runs to its wait");
            co_await nextStep();
            a->note("too far");
        }
        Routine travels() {
            co_await a->moveTo(a, {100, 0}, 1);
            a->note("arrived");
        }
    } story{a};
    story.handle = a->start(story.stopsItself());
    const RoutineHandle journey = a->start(story.travels());
    player.wait(0.5f);
    // Halfway through the move of 1 s. The routine that awaits it is ended, not resumed, so
    // "arrived" is missing.
    killAnimations(a);
    player.wait(1);
    EXPECT_EQ(takeJournal(), Lines{"A runs to its wait"});
    EXPECT_FALSE(journey.isRunning());
}

TEST_F(Time, ARoutineOrACompletionMayDestroyItsOwnObjectAndChangeSceneAndRunOn) {
    struct Story {
        Routine leaves(Probe& self) {
            co_await self.moveTo(&self, {1, 1}, 0.1f);
            self.destroyNow();
            // The new scene is made only after the routine has reached its next wait: "A create"
            // follows "A ran on" in the journal.
            loadScene("Test");
            self.moveToFront();
            self.note("ran on");
            co_await nextStep();
            self.note("too far");
        }
    } story;
    const auto b = Object::create("B")->add<Probe>();
    b->scaleTo(b, 2, 0.1f).then([self = b.get()] {
        self->destroyNow();
        self->note("completed");
    });
    // Due in the same step as the scaling, whose completion has destroyed B by then, so this one
    // is dropped without a line.
    b->rotateTo(b, 2, 0.1f).then(noting("completed too"));
    a->start(story.leaves(*a));
    player.step();
    takeJournal();
    player.wait(1);
    EXPECT_EQ(takeJournal(), (Lines{"B destroy", "B completed", "A destroy", "A ran on", "A create", "A start"}));
}

TEST_F(Time, ANewTimeScaleAppliesFromTheNextStepAndAHoldOutlastsASceneChange) {
    // 600 units in 1 s are 10 a step. The scale of 2 set during the first step leaves that step at
    // 10; the second adds 20, which makes 30.
    a->moveTo(a, {600, 0}, 1).ease(Ease::linear);
    a->whenUpdated = [] { setTimeScale(2); };
    player.step();
    EXPECT_NEAR(a->position().x, 10, 0.01);
    player.step();
    EXPECT_NEAR(a->position().x, 30, 0.01);
    holdTime(true);
    const double heldAt = gameTime();
    player.open("Test");
    player.wait(1);
    EXPECT_EQ(gameTime(), heldAt);
}

TEST_F(Time, AFaultInANestedRoutineEndsTheWholeOfIt) {
    struct Story {
        Ref<Probe> a;

        Routine inner() {
            co_await wait(0.1f);
            // The scene leaves this reference unset, so using it raises the fault.
            a->other->hide();
        }
        Routine outer() {
            co_await inner();
            a->note("went on");
        }
    } story{a};
    a->start(story.outer());
    player.wait(1);
    EXPECT_EQ(takeJournal(), Lines{});
    EXPECT_EQ(player.takeFaults().size(), 1u);
}

TEST_F(Time, TimeScaleZeroFreezesAnimationsAndWaitsButNotUpdates) {
    int updates = 0;
    a->whenUpdated = [&] { ++updates; };
    // The wait and the scaling of 0 s are due at once, yet they need game time to move; of the
    // three, only the fade in real time can end at scale 0.
    a->start(noteAfter(0, "wait"));
    a->scaleTo(a, 2, 0).then(noting("animation"));
    a->fadeTo(a->image(), 0, 0.1f).realTime().then(noting("real time"));
    setTimeScale(0);
    player.wait(1);
    EXPECT_EQ(updates, stepsPerSecond);
    EXPECT_EQ(takeJournal(), Lines{"A real time"});
    setTimeScale(1);
    player.step();
    EXPECT_EQ(takeJournal(), (Lines{"A wait", "A animation"}));
}

TEST_F(Time, AnAnimationReadsItsStartWhenItBeginsAndLastsItsFullTime) {
    // It begins at 1 s and reads its start then, after the position became 100 at 0.5 s. At 1.5 s
    // it is halfway from 100 to 200, at 150; a start read in this call would give 100.
    a->moveTo(a, {200, 0}, 1).ease(Ease::linear).delay(1);
    a->fillTo(a->image(), 1, 2).then(noting("timer"));
    a->scaleTo(a, 3, -1).then(noting("negative"));
    EXPECT_EQ(a->scale(), (Vec2{1, 1}));
    player.wait(0.5f);
    a->setPosition({100, 0});
    player.wait(1);
    EXPECT_NEAR(a->position().x, 150, 0.1);
    EXPECT_EQ(takeJournal(), Lines{"A negative"});
    player.wait(0.5f);
    EXPECT_EQ(takeJournal(), Lines{"A timer"});
}

TEST_F(Time, TwoAnimationsOfOnePropertyBothCompleteAndTheNewerShows) {
    a->scaleTo(a, 2, 0.5f).then(noting("older"));
    a->scaleTo(a, 3, 0.5f).then(noting("newer"));
    player.wait(0.5f);
    EXPECT_EQ(takeJournal(), (Lines{"A older", "A newer"}));
    // Both end in the same step and set the same property, so the value left is that of the
    // animation started last.
    EXPECT_EQ(a->scale(), (Vec2{3, 3}));
}

TEST_F(Time, AnObjectAndItsImageAreKilledPausedAndRewoundApart) {
    a->moveTo(a, {100, 0}, 1).then(noting("move"));
    a->fadeTo(a->image(), 0, 1).then(noting("fade"));
    player.wait(0.5f);
    killAnimations(a);
    // Rewinding also pauses: the alpha is still 1 two seconds later, and after resuming the fade
    // needs its whole second again.
    rewindAnimations(a->image());
    player.wait(2);
    EXPECT_EQ(a->image()->alpha(), 1);
    resumeAnimations(a->image());
    player.wait(1);
    EXPECT_EQ(takeJournal(), Lines{"A fade"});
    EXPECT_LT(a->position().x, 100);

    a->scaleTo(a, 2, 1).then(noting("scaled"));
    a->fadeTo(a->image(), 0, 1).realTime().then(noting("faded"));
    killAllAnimations();
    player.wait(2);
    EXPECT_EQ(takeJournal(), Lines{});
    EXPECT_FALSE(isAnimating(a) || isAnimating(a->image()));
}

TEST_F(Time, LoopsPunchesAndJumpsEndWhereTheyShould) {
    // Four legs of 0.25 s fill one second, and an even number of legs ends back at 0 degrees.
    a->rotateTo(a, 90, 0.25f).backAndForth(4).then(noting("turned"));
    a->punchScale(a, 0.5f, 1);
    a->jumpTo(a, {100, 0}, 40, 1, 1);
    player.wait(0.5f);
    // The top of the jump, at half its time. Up is negative.
    EXPECT_NEAR(a->position().y, -40, 0.1);
    EXPECT_NE(a->scale().x, 1);
    player.wait(0.5f);
    EXPECT_EQ(takeJournal(), Lines{"A turned"});
    EXPECT_EQ(a->rotation(), 0);
    EXPECT_EQ(a->scale(), (Vec2{1, 1}));
    EXPECT_EQ(a->position(), (Vec2{100, 0}));
}

TEST_F(Time, AClipSendsItsEventsSwapsPicturesAndPosesWithoutMovingAnything) {
    open(
        R"json({"name": "Figure", "Probe": {}, "children": [{"name": "Face", "Image": "ui/coin"}], "Animator": {"clips": {
        "wave": {"seconds": 1, "next": "idle", "linear": true, "Face:x": [0, 10], "events": [[0.5, "Probe.note(waved)"]]},
        "idle": {"seconds": 1, "loop": true, "Face:picture": "ui/{gem,star}"}}}})json",
        "Clips");
    const auto animator = findFirst<Animator>();
    const auto face = player.object("Face");
    takeJournal();
    animator->play("wave");
    player.wait(0.5f);
    animator->prepareToDraw();
    EXPECT_EQ(takeJournal(), Lines{"Figure waved"});
    EXPECT_NEAR(face->pose.offset.x, 5, 0.01);
    EXPECT_EQ(face->position(), Vec2());
    // That makes 2.6 s in all: wave takes the first second, and idle is then 0.6 s into its second
    // round, in the half that shows the second picture.
    player.wait(2.1f);
    EXPECT_EQ(animator->playing(), "idle");
    EXPECT_EQ(face->image()->picture.name(), "common/art/ui/star.svg");
}

TEST_F(Time, AClipBegunByAnothersFirstEventCanBeStopped) {
    open(R"json({"name": "Figure", "Probe": {}, "Animator": {"clips": {
        "relay": {"seconds": 1, "events": [[0, "Animator.play(wave)"]]},
        "wave": {"seconds": 1, "events": [[0.5, "Probe.note(waved)"]]}}}})json",
         "Clips");
    takeJournal();
    findFirst<Animator>()->play("relay");
    // A wave that outlived this call would reach its event at 0.5 s, within the second waited
    // below, and leave a line.
    findFirst<Animator>()->stop();
    player.wait(1);
    EXPECT_EQ(takeJournal(), Lines{});
}

TEST(UniversalFromLocal, ReadsTheLocalClockAsItWasSetThatDay) {
    // One hour ahead in winter, two in summer, which runs from 25 March 2029 at 1:00 to 28 October at 1:00, universal.
    constexpr std::int64_t h = 3'600'000;
    constexpr std::int64_t summerBegins = 64'080'234'000'000, summerEnds = summerBegins + 217 * 24 * h;
    // The offset depends on the universal time that is being sought, so near a change a local time
    // can fit two moments or none. In spring 2:30 is skipped, in autumn it comes twice; less one
    // hour or two it gives 1:30 or 0:30 universal, and both times 1:30 is expected.
    const auto europe = [&](std::int64_t universal) {
        return universal >= summerBegins && universal < summerEnds ? 2 * h : h;
    };
    const struct {
        const char* what;
        std::int64_t local;
        std::int64_t universal;
    } cases[] = {
        {"winter", summerBegins - 30 * 24 * h, summerBegins - 30 * 24 * h - h},
        {"the last minute of winter", summerBegins + h - 60'000, summerBegins - 60'000},
        {"summer", summerBegins + 2 * h, summerBegins},
        {"the hour that summer skips: the later reading", summerBegins + h + h / 2, summerBegins + h / 2},
        {"the hour shown twice in the autumn: the later", summerEnds + h + h / 2, summerEnds + h / 2},
        {"the first minute after it", summerEnds + 2 * h, summerEnds + h},
    };
    for (const auto& each : cases)
        EXPECT_EQ(universalFromLocal(each.local, europe), each.universal) << each.what;
    // 10:00 in a zone nine and a half hours behind is 19:30: offsets may be negative and hold half
    // hours.
    EXPECT_EQ(universalFromLocal(10 * h, [&](std::int64_t) { return -9 * h - h / 2; }), 19 * h + h / 2);
}

} // namespace
} // namespace marvoni
