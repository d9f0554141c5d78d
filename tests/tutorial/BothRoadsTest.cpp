// The main road and the event road each number their levels from 1, and a guided level of one road is led the first
// time it is played, whichever road's level of that number the player came to first.
#include "core/GameConstants.h"
#include "engine/widgets/Text.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

/// A number at which both roads have a level that leads its beginner, or that writes down that it did.
struct SharedNumber {
    int level;
    bool mainLeads;
    bool eventLeads;
};

/// Where both roads' levels of a number lead: the first levels of restaurants and levels that bring a new dish. The
/// event's 21 and 121 and the main road's 76 lead nothing, though their kitchens were once switched off all the same.
constexpr SharedNumber sharedNumbers[] = {
    {1, true, true},    {5, true, true},   {7, true, true},   {21, true, false}, {41, true, true},
    {43, true, true},   {45, true, true},  {49, true, true},  {51, true, true},  {53, true, true},
    {55, true, true},   {57, true, true},  {76, false, true}, {81, true, true},  {87, true, true},
    {121, true, false}, {123, true, true}, {133, true, true}, {135, true, true}, {143, true, true},
};

std::string road(bool isEvent) {
    return isEvent ? "event" : "main";
}

class BothRoads : public testing::Test {
protected:
    /// The hint that the lead shows first, and where its hand is.
    std::string firstHint() {
        const Tutorial& tutorial = *Tutorial::instance;
        if (!player.waitUntil([&] { return tutorial.pointedAt && Tutorial::isShowingHint(); }, 60))
            return "no hint";
        return tutorial.textOfCharecter->text + " on " + tutorial.pointedAt->path();
    }

    /// Opens the level's first job, plays it to its end, and says whether it was led.
    bool play(int level, bool isEvent) {
        const auto table = openShift(player, {level, 1, isEvent});
        const bool isLed = table->isLeadingBeginner;
        if (isLed) {
            EXPECT_NE(firstHint(), "no hint") << road(isEvent) << " level " << level << " is led without a hint";
        }
        const ShiftResult result = autoplay(player);
        EXPECT_TRUE(result.won) << road(isEvent) << " level " << level << ": " << result.note;
        return isLed;
    }

    bool hasFirstPlayKey(int level) {
        return player.save().has(tutorialLevel1Status + level) || player.save().has(eventLevelFirstPlayStatus + level);
    }

    Player player;
};

TEST_F(BothRoads, EachRoadsGuidedLevelIsLedOnceWhicheverRoadCameFirst) {
    for (const SharedNumber& number : sharedNumbers) {
        for (const bool eventFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << number.level << ", " << road(eventFirst) << " road first");
            const bool firstLeads = eventFirst ? number.eventLeads : number.mainLeads;
            const bool secondLeads = eventFirst ? number.mainLeads : number.eventLeads;
            player.startOver();
            EXPECT_EQ(play(number.level, eventFirst), firstLeads);
            // A level that leads nothing leaves no word that it did.
            EXPECT_EQ(hasFirstPlayKey(number.level), firstLeads);
            EXPECT_EQ(play(number.level, !eventFirst), secondLeads);
            // And once led, never again.
            EXPECT_FALSE(openShift(player, {number.level, 1, eventFirst})->isLeadingBeginner);
            EXPECT_FALSE(openShift(player, {number.level, 1, !eventFirst})->isLeadingBeginner);
        }
    }
}

TEST_F(BothRoads, AnEventLevelLeftBeforeItsLeadIsOverIsLedAgainFromItsFirstHint) {
    for (const int level : {1, 43}) {
        SCOPED_TRACE(testing::Message() << "event level " << level);
        player.startOver();
        play(level, false);
        openShift(player, {level, 1, true});
        const std::string hint = firstHint();
        player.tap(Tutorial::instance->pointedAt->position());
        player.wait(2);

        const auto table = openShift(player, {level, 1, true});
        EXPECT_TRUE(table->isLeadingBeginner);
        EXPECT_EQ(firstHint(), hint);
        EXPECT_TRUE(autoplay(player).won);
        EXPECT_FALSE(openShift(player, {level, 1, true})->isLeadingBeginner);
    }
}

/// A save of an earlier version, where both roads' levels of a number wrote the main road's key.
struct OlderSave {
    const char* story;
    int level;
    /// The event levels won then.
    int eventLevelsWon;
    bool eventLevelIsLed;
};

const OlderSave olderSaves[] = {
    {"event level 1, never opened then", 1, 0, true},
    {"event level 43, opened then after main level 43 and not won", 43, 42, true},
    // Its hints were shown then, led or not: a lead would find nothing to show.
    {"event level 41, won then after main level 41", 41, 50, false},
    {"event level 6, which no main level shares, won then", 6, 6, false},
};

TEST_F(BothRoads, AnOlderSavesEventLevelIsLedOnceUnlessItWasWonThen) {
    for (const OlderSave& save : olderSaves) {
        SCOPED_TRACE(save.story);
        player.startOver();
        player.bootServices();
        player.save().setInt(tutorialLevel1Status + save.level, 1);
        player.save().setInt(GameConstants::levelNumber + event1Name, save.eventLevelsWon);
        EXPECT_EQ(play(save.level, true), save.eventLevelIsLed);
        EXPECT_FALSE(openShift(player, {save.level, 1, true})->isLeadingBeginner);
        // The main road's level of that number keeps the key that it had.
        EXPECT_FALSE(openShift(player, {save.level})->isLeadingBeginner);
    }
}

} // namespace
} // namespace marvoni
