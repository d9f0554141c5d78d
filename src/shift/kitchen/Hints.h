// How the kitchen talks to the tutorial: which id a device sends on which level, and which taps put the hint away.
#pragma once

#include "core/Key.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace marvoni {

class Component;

struct Hint {
    static constexpr int anyLevel = 0;

    int level = anyLevel;
    Key id;
    /// A tutorial step that must have been shown first.
    Key onlyAfter;
};

using Hints = std::vector<Hint>;

/// Whether the hint is for the level being played, and its step has come.
bool isDue(const Hint& hint);
/// Sends the id for the level being played, for a landing with the dish that it lands on. False when there is none.
bool sendHint(const Hints& hints, Ref<Component> dish = nullptr);

/// When a tap hides the tutorial's hint. A step key stands for "once that step has been shown", in any dish.
struct HintOff {
    enum When { never, always, onFirstTap, afterStep };

    constexpr HintOff(When when = never) : when(when) {}
    constexpr HintOff(Key step) : when(afterStep), step(step) {}

    When when;
    Key step;
};

/// Whether the step of that key has been shown: its own, or that of a dish which adds to it, whose key is this one
/// followed by what it adds.
bool hasBeenShown(Key step);

} // namespace marvoni
