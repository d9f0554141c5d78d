// A pile of coins that a clip brings in and that bursts, once, when it is tapped.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Animator;

class CoinsAnimation : public Component {
public:
    Ref<Object> coins;
    Ref<Animator> coinAnimation;
    Ref<Object> coinsParticles;
    bool isClicked = false;

    void giveCoins();
    Routine runSoundOfCoins();

    void onTap() override;
    static void describe(Schema<CoinsAnimation>& schema);
};

} // namespace marvoni
