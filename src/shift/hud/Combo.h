// The combo meter: every dish served before the last one's countdown ends lengthens the chain and may earn bonus coins,
// which a completed shift pays out.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Combo : public Component {
public:
    /// The countdown's length before the chain's steps add to it.
    float comboTimer = 0;
    Ref<Image> animateCircle;
    /// One marker a step; the chain grows no longer than this.
    std::vector<Ref<Image>> comboCounterImages;
    int comboCounter = 0;
    int comboCoins = 0;

    /// A dish of that price was served. Answers how many came before it in the chain.
    int doComboOn(int coins);

    static void describe(Schema<Combo>& schema);

private:
    void animateCircleOfCombo();
};

} // namespace marvoni
