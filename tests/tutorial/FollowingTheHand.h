// A beginner who does as the hand says, as the guide's tests play one.
#pragma once

#include "playtest/Player.h"

#include <functional>
#include <limits>

namespace marvoni {

class Table;

struct Following {
    /// From the hint coming up to the tap.
    float secondsToReact = 0.5f;
    /// Stops after that many taps on the hand, whatever has come of them.
    int taps = std::numeric_limits<int>::max();
    /// Every other hint, taps where the things of the two hints before lie on the screen, before doing as it says.
    bool tapsAgain = false;
    /// The hand stays on its thing until the beginner taps it. Otherwise the beginner goes where it has gone.
    bool handWaits = true;
};

/// The words that are up and what the hand is on, "Tap on Steak. on Table 1/.../Steak"; empty while no hint is up.
std::string hintUp();

/// What is up of the guide: its words and what the hand is on, or its hand, or its spotlight; empty when nothing is.
std::string guideUp();

/// Taps where the hand points until `isDone` holds, or the taps are used up, and gives the hints it answered. It fails
/// when no hint comes, when the hand leads nowhere, or when the hand leaves its thing before the tap.
std::vector<std::string> followTheHand(Player& player, const std::function<bool()>& isDone,
                                       const Following& following = {});

/// Plays the shift to its end by the automatic player, and says what of the guide was up first meanwhile, if anything.
std::string playOnWatchingTheGuide(Player& player, Ref<Table> table);

/// Holds once that many customers have paid from now on, one payment at a time.
std::function<bool()> havePaid(Ref<Table> table, int customers = 1);

} // namespace marvoni
