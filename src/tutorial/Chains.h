// What the tutorial teaches. The rows that share an id are that id's chain, in the order their hints are shown.
#pragma once

#include "core/Key.h"

#include <span>

namespace marvoni {

struct TutorialStep {
    /// The saved key that reads 0 until the step has been shown.
    struct Flag {
        Key stem;
        Key suffix;

        std::string key() const { return stem + suffix; }
    };

    /// What the kitchen sends: mostly a recipe id.
    Key id;
    Flag flag;
    Key hint;
    /// Which of the scene's highlight slots the hand points at.
    int slot;
    int storedValue = 1;
    Key logLine;
};

/// Empty for an index that is no restaurant's.
std::span<const TutorialStep> tutorialSteps(int restaurantIndex);

} // namespace marvoni
