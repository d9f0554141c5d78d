/*
 * Shows the pile and lets one tap burst it; isClicked links the two, and no amount of coins is
 * counted here.
 */
#include "shift/hud/CoinsAnimation.h"

#include "core/SoundManager.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"

namespace marvoni {

void CoinsAnimation::describe(Schema<CoinsAnimation>& schema) {
    schema.field("coins", &CoinsAnimation::coins)
        .field("coinAnimation", &CoinsAnimation::coinAnimation)
        .field("coinsParticles", &CoinsAnimation::coinsParticles)
        .state("isClicked", &CoinsAnimation::isClicked)
        .action("giveCoins", &CoinsAnimation::giveCoins)
        .action("runSoundOfCoins", &CoinsAnimation::runSoundOfCoins);
}

void CoinsAnimation::giveCoins() {
    sounds().coinsThroughSound();
    show();
    coins->show();
    coinAnimation->play();
    // Rearms the tap, so each new pile can burst again.
    isClicked = false;
}

Routine CoinsAnimation::runSoundOfCoins() {
    // Ten clinks a tenth of a second apart, about one second in all.
    for (int clink = 0; clink < 10; ++clink) {
        sounds().coinsAddSound();
        co_await wait(0.1f);
    }
}

void CoinsAnimation::onTap() {
    // Sets the flag while testing it, so further taps do nothing until giveCoins runs again.
    if (std::exchange(isClicked, true))
        return;
    coins->hide();
    coinsParticles->show();
    sounds().coinsAddSound();
}

} // namespace marvoni
