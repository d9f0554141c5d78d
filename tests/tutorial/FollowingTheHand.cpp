/*
 * Plays a beginner by reading the tutorial's state and tapping where its hand points.
 * followTheHand polls hintUp until a hint is up, lets the reaction time pass, and taps the slot if
 * the hand is still there; havePaid can supply its stop condition. playOnWatchingTheGuide leaves
 * the taps to a cook and looks at guideUp before each. They all share Tutorial::instance, and all
 * but hintUp and havePaid need it to exist, so a shift has to be open first.
 */
#include "FollowingTheHand.h"

#include "engine/widgets/Text.h"
#include "playtest/AutoPlayer.h"
#include "playtest/cook/Cook.h"
#include "shift/Table.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

/// More than the longest chain takes, with its hints tapped again where a tap brought nothing yet.
constexpr int tapsToLeadAnywhere = 25;
constexpr float longestWaitForHint = 60;

/// The raw item or the machine of the two hints before, once more, where it lies on the screen now: as a person taps
/// it, whatever sits there, such as a copy made since.
void tapAgain(Player& player, const std::vector<Ref<Object>>& tappedBefore, Ref<Object> slot) {
    const Tutorial& tutorial = *Tutorial::instance;
    for (int back = 1; back <= 2 && back <= std::ssize(tappedBefore); ++back) {
        const auto again = tappedBefore.end()[-back];
        // A tap on the current slot would already answer the hint, and a hidden thing or one that
        // takes no tap proves nothing.
        if (again == slot || !again->isShown() || !Player::handlerAt(again->position()))
            continue;
        player.tap(again->position());
        player.wait(1);
        EXPECT_EQ(tutorial.pointedAt, slot)
            << "a tap on " << again->path() << " took the hand away from " << slot->path();
    }
}

} // namespace

std::string hintUp() {
    const Tutorial* tutorial = Tutorial::instance.get();
    if (!tutorial || !Tutorial::isShowingHint() || !tutorial->pointedAt)
        return "";
    return tutorial->textOfCharecter->text + " on " + tutorial->pointedAt->path();
}

std::string guideUp() {
    const Tutorial& tutorial = *Tutorial::instance;
    // Goes from the most telling to the least: words with the hand, words alone, the hand alone,
    // then the spotlight.
    if (const auto hint = hintUp(); !hint.empty())
        return "\"" + hint + "\"";
    if (Tutorial::isShowingHint())
        return "\"" + tutorial.textOfCharecter->text + "\"";
    if (tutorial.hand->isShown())
        return "the hand" + (tutorial.pointedAt ? " on " + tutorial.pointedAt->path() : "");
    if (tutorial.bgForTutorial->isShown())
        return "the spotlight";
    return "";
}

std::vector<std::string> followTheHand(Player& player, const std::function<bool()>& isDone,
                                       const Following& following) {
    std::vector<std::string> hints;
    std::vector<Ref<Object>> tappedBefore;
    for (int taps = 0; taps < following.taps && !testing::Test::HasFatalFailure(); ++taps) {
        if (!player.waitUntil([&] { return isDone() || !hintUp().empty(); }, longestWaitForHint)) {
            ADD_FAILURE() << "no hint comes";
            break;
        }
        if (isDone())
            break;
        // Rounds in which the hand moved on count too. A caller's limit of 25 or less ends the
        // loop before this can fail.
        if (taps == tapsToLeadAnywhere) {
            ADD_FAILURE() << "the hand leads nowhere: " << hintUp();
            break;
        }
        const auto slot = Tutorial::instance->pointedAt;
        // Noted before the reaction time, so a hint whose hand then moves away is listed although
        // it was never tapped.
        hints.push_back(hintUp());
        player.wait(following.secondsToReact);
        if (Tutorial::instance->pointedAt != slot) {
            if (!following.handWaits)
                continue;
            ADD_FAILURE() << "the hand did not wait on " << slot->path();
            break;
        }
        if (following.tapsAgain && taps % 2 == 1)
            tapAgain(player, tappedBefore, slot);
        player.tap(slot->position());
        tappedBefore.push_back(slot);
    }
    return hints;
}

std::string playOnWatchingTheGuide(Player& player, Ref<Table> table) {
    std::string seen;
    const auto cook = cookFor(table);
    playShift(player, [&]() -> Ref<Node> {
        if (seen.empty())
            seen = guideUp();
        return cook->nextTap();
    });
    return seen;
}

std::function<bool()> havePaid(Ref<Table> table, int customers) {
    // The count lives in the closure and rises by at most one a call, so it must be polled often:
    // coins going from 0 to 10 to 25 between two calls count as one payment, not two.
    return [table, customers, coins = table->currentCoins, paid = 0]() mutable {
        if (table->currentCoins > coins) {
            coins = table->currentCoins;
            ++paid;
        }
        return paid >= customers;
    };
}

} // namespace marvoni
