// Finds the way through the menu and the maps as a person does: scrolls to what is wanted, waits out animations, and
// deals with whatever dialog comes between. It throws when it is stuck.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

class Traveller {
public:
    explicit Traveller(Player& player) : player(player) {}

    /// Plays on, answering interruptions, until the condition holds. `goal` names it for the error.
    void waitFor(const std::string& goal, const std::function<bool()>& condition);
    /// Taps it as soon as it can be reached.
    void press(Ref<Node> target);
    /// The same for the first object of that name which can be.
    void press(const std::string& name);
    /// Presses until the condition holds. What comes in a bundle takes a second tap.
    void pressUntil(Ref<Node> target, const std::function<bool()>& condition);
    void arriveAt(const std::string& scene);

    /// Empty when no object of that name can be tapped just now.
    Ref<Object> reachable(const std::string& name) const;

private:
    void answerInterruption();
    /// Drags the scroll view that holds it, if that would bring it nearer the middle.
    bool scrollTowards(Ref<Node> target);

    Player& player;
};

} // namespace marvoni
