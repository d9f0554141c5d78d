// How far the player has come along one progression: the main one, or an event, whose "keys" are letters.
#pragma once

#include <string>

namespace marvoni {

class Progress {
public:
    static constexpr int jobsPerLevel = 3;

    static Progress ofMainLevels() { return Progress(""); }
    static Progress ofEvent(std::string name) { return Progress(std::move(name)); }
    static Progress ofSelectedEvent();
    /// The one that the menu opens and the maps draw.
    static Progress selected();

    bool isEvent() const { return !event.empty(); }
    int levelsDone() const;
    /// Reads 1 for a level that was never completed.
    int jobsDone(int level) const;

    int keysHeld() const;
    /// Until the first key is credited, the player is taken to hold one.
    bool hasKeysFor(int required) const;
    bool isKeyCredited(int level) const;
    void markKeyWon(int level) const;
    /// Adds the level's key to those held if it was won and is not counted yet, and says whether it did.
    bool creditKey(int level) const;

    bool isGiftOpened(int giftNumber) const;
    void markGiftOpened(int giftNumber) const;

private:
    explicit Progress(std::string event) : event(std::move(event)) {}

    std::string heldKey() const;
    std::string wonKey(int level) const;
    std::string creditedKey(int level) const;
    std::string giftKey(int giftNumber) const;

    std::string event;
};

} // namespace marvoni
