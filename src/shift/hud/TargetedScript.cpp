/*
 * Sets up the target bar for a goal and then moves it as progress comes in. One call stores the
 * goal, picks the icons and empties the bar; later calls hand in the whole progress, which is
 * measured against the stored goal. The goal must therefore be set first, because a goal of 0
 * shows as a full bar.
 */
#include "shift/hud/TargetedScript.h"

#include "core/keys/Texts.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/Targets.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

void TargetedScript::describe(Schema<TargetedScript>& schema) {
    schema.field("targetTotalText", &TargetedScript::targetTotalText)
        .field("targetCurrentText", &TargetedScript::targetCurrentText)
        .field("targetedIcon", &TargetedScript::targetedIcon)
        .field("sideTargetImage", &TargetedScript::sideTargetImage)
        .field("targetIconSprite", &TargetedScript::targetIconSprite)
        .field("sideTargetSprites", &TargetedScript::sideTargetSprites)
        .field("fillBar", &TargetedScript::fillBar)
        .state("iconNumberActive", &TargetedScript::iconNumberActive)
        .state("totalTargetSet", &TargetedScript::totalTargetSet)
        .state("targetCurrent", &TargetedScript::targetCurrent);
}

void TargetedScript::setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget) {
    totalTargetSet = totalTarget;
    iconNumberActive = iconNumber;
    // Without a side target the image is hidden, and no picture is looked up and no tutorial id is
    // sent.
    sideTargetImage->setActive(sideTarget != SideTarget::none);
    if (sideTarget != SideTarget::none) {
        sideTargetImage->picture = sideTargetSprites.at(sideTarget);
        Tutorial::sendIDForTutorial(sideTargetTutorial + sideTarget);
    }
    targetedIcon->setPictureAtNativeSize(targetIconSprite.at(iconNumber));
    fillBar->fillAmount = 0;
    targetTotalText->text = "/" + std::to_string(totalTarget);
    targetCurrentText->setNumber(0);
}

void TargetedScript::addToTarget(int amount) {
    targetCurrent = amount;
    targetCurrentText->setNumber(amount);
    // The comparison caps the bar at full and keeps a goal of 0 out of the division: 3 of 12 fills
    // a quarter, 15 of 12 the whole.
    fillTo(fillBar, amount >= totalTargetSet ? 1 : float(amount) / float(totalTargetSet), 0.2f);
    pulse(targetedIcon->object(), 1.2f, 0.1f, 1, 0.1f);
}

} // namespace marvoni
