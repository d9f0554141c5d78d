// The automatic player: finishes the running shift by taps alone, at a person's pace, without power-ups, aids or
// offers.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

inline constexpr float secondsBetweenTaps = 0.4f;
/// In seconds. No clock or queue lasts as long.
inline constexpr float longestShift = 900;

struct ShiftResult {
    bool won = false;
    int progress = 0;
    int target = 0;
    int coins = 0;
    float seconds = 0;
    /// Why it was lost.
    std::string note;

    Data toData() const;
};

/// Picks what to tap next, or nothing.
using Chooser = std::function<Ref<Node>()>;

/// Asks `choose` between taps until the shift is decided. A lost one is left standing at its offer or its failure.
ShiftResult playShift(Player& player, const Chooser& choose, float mostSeconds = longestShift, float dawdleShare = 1);
/// It dawdles for that share of the time which the player's options ask for.
ShiftResult autoplay(Player& player, float dawdleShare = 1);
/// The same shift without a single tap.
ShiftResult standIdle(Player& player);

} // namespace marvoni
