/*
 * Each dish adds a step and restarts the countdown, whose end clears the steps but keeps the coins
 * earned.
 */
#include "shift/hud/Combo.h"

#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

namespace marvoni {
namespace {

constexpr float secondsPerStep = 2;

} // namespace

void Combo::describe(Schema<Combo>& schema) {
    schema.field("comboTimer", &Combo::comboTimer)
        .field("animateCircle", &Combo::animateCircle)
        .field("comboCounterImages", &Combo::comboCounterImages)
        .state("comboCounter", &Combo::comboCounter)
        .state("comboCoins", &Combo::comboCoins);
}

int Combo::doComboOn(int coins) {
    if (comboCounter < int(comboCounterImages.size()))
        comboCounterImages[comboCounter++]->show();
    // The upper bound is excluded, so the first dish earns nothing extra and the third earns 0, 1
    // or 2 times its price.
    comboCoins += randomInt(0, comboCounter) * coins;
    animateCircleOfCombo();
    return comboCounter - 1;
}

void Combo::animateCircleOfCombo() {
    sounds().comboActiveSound(0.3f);
    // Drops the previous countdown, which could otherwise end the chain early.
    killAnimations(animateCircle);
    animateCircle->fillAmount = 1;
    // The third dish allows comboTimer plus 6 seconds.
    const float timeToIncrease = comboTimer + secondsPerStep * float(comboCounter);
    fillTo(animateCircle, 0, timeToIncrease).then([this] {
        comboCounter = 0;
        for (const auto& marker : comboCounterImages)
            marker->hide();
    });
}

} // namespace marvoni
