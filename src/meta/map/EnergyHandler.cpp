/*
 * Keeps the energy count, its refill countdown and the purchase offer in step. Start and resume go
 * through calculateEnergy, which pays out the time away, to showEnergy, which ends the countdown
 * when energy is full and otherwise keeps it ticking. Purchases, video rewards and the countdown's
 * end come back through showEnergy too. The energy last seen is saved under energyDownStatus; when
 * the count differs from it while units are missing, the countdown is computed anew.
 */
#include "meta/map/EnergyHandler.h"

#include "core/GameEconomy.h"
#include "core/SavedCount.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Text.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "shift/screens/Dialog.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr Key refillCaption = "Time to Refill: ";
constexpr int mostUnitsForTimeAway = 5;

int energy() {
    return economy().get(SET_GET_TOTAL_ENERGY_OF_GAME);
}

int gems() {
    return economy().get(SET_GET_TOTAL_GEMS_OF_GAME);
}

} // namespace

void EnergyHandler::onStart() {
    // No refill would ever get a damaged save out of debt.
    if (energy() < 0)
        saved().setInt(totalEnergy, 0);
    if (saved().getInt(firstTimeGiveAssets) == 0) {
        saved().setInt(firstTimeGiveAssets, 1);
        economy().add(SET_GET_TOTAL_ENERGY_OF_GAME, energyBuyAndAdd);
    }
    calculateEnergy();
}

int EnergyHandler::missingEnergy() const {
    return energyBuyAndAdd - energy();
}

// With 27 minutes passed, 1 unit credited and 10 minutes a unit, 17 are left: 1 unit due and 7
// minutes towards the next. Units credited by the ticking raise lifeRestoreStatus but not the
// minutes, so the difference can fall below zero and is held at 0.
std::int64_t EnergyHandler::uncreditedMinutes() const {
    const std::int64_t credited = std::int64_t{saved().getInt(lifeRestoreStatus)} * energyRefillTimer;
    return std::max<std::int64_t>(0, minDiffForAddingEnergytime - credited);
}

void EnergyHandler::calculateEnergy() {
    // Paying out the time away records the new energy as seen, so a shift's loss must be noticed before that.
    const bool hasChangedElsewhere = energy() != saved().getInt(energyDownStatus);
    if (countdown.isRunning()) {
        countdown.restore();
        const bool knowsItsStart = saved().getInt(isEnergyTimeInMiliSecondsStoreForDifference) == 1;
        minDiffForAddingEnergytime =
            knowsItsStart ? countdown.secondsSince(energyTimeInMiliSecondsForDifference) / 60 : 0;
        const std::int64_t due = uncreditedMinutes() / energyRefillTimer;
        // With no seconds left, filling up is left to the end of the ticking.
        if (countdown.secondsLeft() > 0 && due >= 1 && due <= mostUnitsForTimeAway) {
            const std::string units = std::to_string(due);
            logInfo(units + " is life restore " + std::to_string(minDiffForAddingEnergytime) + " are min Difference  ");
            logInfo(units + " live restore ");
            addLives(static_cast<int>(due));
        }
    }
    showEnergy(hasChangedElsewhere);
}

// Records the new energy as seen, so that showEnergy does not take the refill for an outside
// change and restart the countdown.
void EnergyHandler::addLives(int count) {
    addToSaved(lifeRestoreStatus, count);
    economy().add(SET_GET_TOTAL_ENERGY_OF_GAME, count);
    saved().setInt(energyDownStatus, energy());
}

void EnergyHandler::showEnergy(bool hasChangedElsewhere) {
    // The old ticking has to stop before another starts, or two would run over the same countdown.
    ticking.stop();
    if (missingEnergy() <= 0) {
        energyISFull();
    } else {
        hasChangedElsewhere = hasChangedElsewhere || energy() != saved().getInt(energyDownStatus);
        if (hasChangedElsewhere || !countdown.isRunning())
            calculateTimerForRefillEnergy();
        counterStartForRefillEnergy();
    }
    showEnergyOnScreen();
}

void EnergyHandler::showEnergyOnScreen() {
    energyForShowOnBar->play();
    textForEnergy->parent()->show();
    textForEnergy->setNumber(energy());
    showOffer();
}

void EnergyHandler::showOffer() {
    const int missing = missingEnergy();
    buyButtonOfBuyEnergy->setActive(missing > 0);
    watchVideoButton->setActive(missing > 0);
    if (missing <= 0) {
        fullEnergyText->text = "You have full Energy";
        return;
    }
    const std::string price = std::to_string(priceOfEnerygies());
    // Without enough gems the button leads to the shop, so it shows no price.
    energyBuyInfo->text = gems() >= priceOfEnerygies() ? price : "Buy";
    fullEnergyText->text =
        "Get " + std::to_string(missing) + (missing == 1 ? " Energy By " : " Energies By ") + price + " Gems";
}

// Two units missing at 10 minutes each, with 7 minutes already waited, give 13 minutes. The odd
// seconds of the old countdown are kept: 25 of them make 13 * 60 + 25 = 805.
void EnergyHandler::calculateTimerForRefillEnergy() {
    const auto minutes = std::max<std::int64_t>(0, energyRefillTimer * missingEnergy() - uncreditedMinutes());
    // Cleared only now, since uncreditedMinutes above needs both this and the credited count.
    minDiffForAddingEnergytime = 0;
    saved().setInt(energyDownStatus, energy());
    saved().setInt(lifeRestoreStatus, 0);
    countdown.begin(static_cast<int>(minutes) * 60 + countdown.secondsLeft() % 60);
    // Has to follow begin, which stores the new start. The time away is measured from this copy,
    // because the countdown's own moment moves on with each save.
    countdown.copyMomentTo(energyTimeInMiliSecondsForDifference);
    saved().setInt(isEnergyTimeInMiliSecondsStoreForDifference, 1);
}

void EnergyHandler::counterStartForRefillEnergy() {
    // Minutes are counted from where this run of ticking began. From 20:00 the first unit comes at
    // 10:59, as 20 - 10 = 10, and the second at 0:59. The tick shows delayed seconds one by one,
    // so the :59 is not jumped over.
    const auto show = [this, firstMinute = countdown.secondsLeft() / 60] {
        textForEnergyRefillTimer->text = refillCaption + countdown.minutesText();
        const int minutesPassed = firstMinute - countdown.secondsLeft() / 60;
        const bool hasRolledOver = minutesPassed > 0 && countdown.secondsLeft() % 60 == 59;
        if (hasRolledOver && minutesPassed % energyRefillTimer == 0 && missingEnergy() > 0) {
            addLives(1);
            showEnergyOnScreen();
        }
    };
    ticking = start(countdown.tick(show, [this] { setFullEnergy(); }));
}

void EnergyHandler::setFullEnergy() {
    // When the last unit already came at 0:59 this adds 0, but showEnergy still has to run to end
    // the countdown.
    economy().add(SET_GET_TOTAL_ENERGY_OF_GAME, missingEnergy());
    showEnergy();
}

void EnergyHandler::energyISFull() {
    // Nothing is missing here, so the amount is 0, or below zero on a surplus: -1 for 6 of 5.
    economy().add(SET_GET_TOTAL_ENERGY_OF_GAME, missingEnergy());
    saved().setInt(energyDownStatus, energy());
    sounds().itemUnlockSound();
    saved().setInt(isEnergyTimeInMiliSecondsStoreForDifference, 0);
    countdown.end();
    minDiffForAddingEnergytime = 0;
    textForEnergyRefillTimer->text = refillCaption + "---";
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    sounds().buttonSound();
    sounds().popUpSound();
    showOffer();
    openDialog(energyBuyDialogue, {1.1f, 0.3f, 1, 0.3f});
}

void EnergyHandler::clickOnBuyEnergyButton() {
    if (gems() < priceOfEnerygies()) {
        ui->openShopDialogue(energyBuyDialogue);
    } else {
        // The price depends on the missing energy, so the gems go first; once the energy is full
        // the price would be 0.
        economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, priceOfEnerygies());
        ui->showGems();
        setFullEnergy();
    }
    ui->clickOnCrossOfDialogues(energyBuyDialogue);
}

void EnergyHandler::rewardOnRewardedVideo() {
    economy().add(SET_GET_TOTAL_ENERGY_OF_GAME, 1);
    showEnergy();
}

void EnergyHandler::describe(Schema<EnergyHandler>& schema) {
    schema.link("ui", &EnergyHandler::ui)
        .field("energyBuyDialogue", &EnergyHandler::energyBuyDialogue)
        .field("buyButtonOfBuyEnergy", &EnergyHandler::buyButtonOfBuyEnergy)
        .field("watchVideoButton", &EnergyHandler::watchVideoButton)
        .field("energyForShowOnBar", &EnergyHandler::energyForShowOnBar)
        .field("textForEnergy", &EnergyHandler::textForEnergy)
        .field("energyBuyInfo", &EnergyHandler::energyBuyInfo)
        .field("textForEnergyRefillTimer", &EnergyHandler::textForEnergyRefillTimer)
        .field("fullEnergyText", &EnergyHandler::fullEnergyText)
        .field("gemsPerEnergy", &EnergyHandler::gemsPerEnergy)
        .field("energyRefillTimer", &EnergyHandler::energyRefillTimer)
        .field("energyBuyAndAdd", &EnergyHandler::energyBuyAndAdd)
        .action("clickOnBuyEnergyDialogue", &EnergyHandler::clickOnBuyEnergyDialogue)
        .action("clickOnBuyEnergyButton", &EnergyHandler::clickOnBuyEnergyButton);
}

} // namespace marvoni
