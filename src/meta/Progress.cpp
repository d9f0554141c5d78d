/*
 * Reads and writes one progression's counts and marks in the saved state. A Progress holds nothing
 * but the event's name, which goes into every saved name it builds, so copies are interchangeable
 * and each read sees the latest save. A key is first marked as won and later counted by creditKey,
 * with a separate mark for each step.
 */
#include "meta/Progress.h"

#include "core/SavedCount.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"

#include <algorithm>

namespace marvoni {

Progress Progress::ofSelectedEvent() {
    return ofEvent(saved().getString(selectedEventName, event1Name));
}

Progress Progress::selected() {
    return saved().getString(isEventSelected, eventSelectedNo) == eventSelectedNo ? ofMainLevels() : ofSelectedEvent();
}

int Progress::levelsDone() const {
    return std::max(0, saved().getInt(levelNumber + event));
}

// A stored 0 reads as 1 and a stored 7 as 3, so callers can use the result as a number of stars.
int Progress::jobsDone(int level) const {
    return std::clamp(saved().getInt(levelNumber + event + (subLevels + level), 1), 1, jobsPerLevel);
}

int Progress::keysHeld() const {
    return saved().getInt(heldKey());
}

bool Progress::hasKeysFor(int required) const {
    return saved().getInt(heldKey(), 1) >= required;
}

bool Progress::isKeyCredited(int level) const {
    return saved().getInt(creditedKey(level)) == 1;
}

void Progress::markKeyWon(int level) const {
    saved().setInt(wonKey(level), 1);
}

bool Progress::creditKey(int level) const {
    if (saved().getInt(wonKey(level)) != 1 || isKeyCredited(level))
        return false;
    // The mark goes in before the count, so a stop between the two can lose a key but not count it
    // twice.
    saved().setInt(creditedKey(level), 1);
    addToSaved(heldKey(), 1);
    return true;
}

bool Progress::isGiftOpened(int giftNumber) const {
    return saved().getInt(giftKey(giftNumber)) == 1;
}

void Progress::markGiftOpened(int giftNumber) const {
    saved().setInt(giftKey(giftNumber), 1);
}

std::string Progress::heldKey() const {
    return (isEvent() ? eventLettersValue : keyValue) + event;
}

std::string Progress::wonKey(int level) const {
    return (isEvent() ? eventLettersGot : keyGot) + event + std::to_string(level);
}

std::string Progress::creditedKey(int level) const {
    // The words in the middle keep this mark apart from the won mark of the same level; with one
    // name for both, creditKey would take every won key for counted.
    return (isEvent() ? eventLettersGot : keyGot) + "isAdded of" + event + std::to_string(level);
}

std::string Progress::giftKey(int giftNumber) const {
    return (isEvent() ? eventGiftOpenStatus : giftOpenStatus) + event + std::to_string(giftNumber);
}

} // namespace marvoni
