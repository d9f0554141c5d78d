// What food, stoves and machines have in common: they belong to a table, may wait for a level to unlock them, and
// answer a tap with a little bounce.
#pragma once

#include "shift/kitchen/Hints.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

class Table;

/// Registered type names; a thing fits when it is one of them or descends from one.
using TypeNames = std::vector<Key>;

class KitchenObject : public Component {
public:
    Ref<Table> table;
    bool byDefaultUnlock = false;
    Ref<Object> unlockParticles;
    bool HastutorialRun = false;

    /// Shows the object if a level has unlocked it, the first time with a sparkle, and hides it otherwise.
    virtual void DoActiveItems();
    bool isAnyOf(const TypeNames& names) const;

    static void describe(Schema<KitchenObject>& schema);

protected:
    /// In the progression that this restaurant belongs to.
    int levelsWon() const;
    void playClickClip();
    void hideHint(HintOff rule);
    /// Passes the level on to the UpgradeLook components here, below and on the parent.
    void showUpgradeLevel(int level);
};

void setAllActive(const std::vector<Ref<Object>>& objects, bool active);

} // namespace marvoni
