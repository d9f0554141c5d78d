// The stove of every restaurant: an item cooks for a set time and, if it is left there, burns after a further one.
#pragma once

#include "core/Properties.h"
#include "core/SoundManager.h"
#include "shift/kitchen/Stove.h"

namespace marvoni {

struct StoveRow {
    Key name;
    Key parent;
    /// The items that are routed to it.
    TypeNames takes;
    Key unlockKey;
    Property cookTime;
    Property burnTime;
    /// The level on which nothing burns here.
    int noBurnLevel = 0;
    /// Sent when an item is done.
    Hints hints;
    /// Heard when an item goes on, but not under instant cooking.
    SoundEffect workSound = nullptr;
    /// Heard when an item goes on, in any case.
    std::vector<SoundEffect> startSounds{&SoundManager::grillingSound};
    /// A stove that is not bought yet shows only once a level has unlocked it.
    bool unlockDisplay = false;
    /// The levels that must have been won before it opens at all.
    int needsProgress = 0;
};

class CookBurnStove : public Stove {
public:
    StoveRow row;
    /// Shown once the stove is in use, such as its pan.
    std::vector<Ref<Object>> shownWhenOpen;
    /// Shown until the item is done, such as a lid or a closed door; and shown the rest of the time.
    std::vector<Ref<Object>> whileCooking;
    std::vector<Ref<Object>> whileIdle;

    bool accepts(const CookingItem& item) const override;
    void getItem(Ref<CookingItem> item) override;
    void upgradeItems() override;
    void doFreeStoves() override;

    static void describe(Schema<CookBurnStove>& schema);

protected:
    // The steps of `getItem`, for stoves that put them together in another way. Freeing the stove ends the routines.

    virtual void setTimes();
    virtual void playTutorial();
    void playStartSounds();
    /// Makes it the item on this stove.
    void putOnStove(Ref<CookingItem> item);
    /// The raw look fades into the cooked one. It does not mark the item as cooked.
    Routine cook();
    /// Ends at once where nothing burns.
    Routine burn();
    Routine cookThenBurn();
    virtual void showCooking(bool cooking);
};

} // namespace marvoni
