// A stove that cooks a dish in two goes: first a base, which never burns and waits for as long as it takes, and then
// the base with one add-on dropped into it, which burns like anything else. The row's `takes` are the bases.
#pragma once

#include "shift/kitchen/CookBurnStove.h"

namespace marvoni {

class TwoPhaseStove : public CookBurnStove {
public:
    bool isMixtureAdded = false;
    bool isMixtureCooked = false;

    bool canAdOnAdded() const { return isFree && isMixtureCooked && itemOnStove; }

    bool accepts(const CookingItem& item) const override;
    void getItem(Ref<CookingItem> item) override;
    void doFreeStoves() override;
    static void describe(Schema<TwoPhaseStove>& schema);

protected:
    TwoPhaseStove(TypeNames addOns, SoundEffect addOnSound) : addOns(std::move(addOns)), addOnSound(addOnSound) {}

    /// Makes the add-on part of `itemOnStove`, which has its price and burnt look already. The second cooking starts
    /// when this ends.
    virtual Routine join(Ref<CookingItem> addOn) = 0;

private:
    Routine cookBase();
    Routine addAdonInSoup(Ref<CookingItem> addOn);

    TypeNames addOns;
    SoundEffect addOnSound;
};

} // namespace marvoni
