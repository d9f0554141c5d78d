// What a shift asks of the player, numbered as in the level files and in the scenes' lists of icons.
#pragma once

namespace marvoni {

struct MainTarget {
    static constexpr int coins = 0;
    static constexpr int dishes = 1;
    static constexpr int thumbsUp = 2;
};

struct SideTarget {
    static constexpr int none = 0;
    static constexpr int nobodyAngry = 1;
};

/// What limits a shift: its clock, or its number of customers.
struct ShiftMode {
    static constexpr int clock = 0;
    static constexpr int customers = 1;
};

} // namespace marvoni
