// The screen of a shift in the truck, which the player may leave at once and for nothing.
#pragma once

#include "shift/screens/ShiftScreen.h"

namespace marvoni {

class MG_UiMAnager : public ShiftScreen {
public:
    void clickOnExitButton() override { leaveShift(); }

private:
    OfferWords offerWords(bool hasClock) const override {
        const char* question = hasClock ? "Want 30 Seconds More?" : "Want 5 Customers More?";
        return {question, question};
    }
};

} // namespace marvoni
