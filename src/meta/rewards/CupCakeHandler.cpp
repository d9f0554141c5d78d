/*
 * Bakes cupcakes against a stored countdown and hands them out in batches. A countdown's end shows
 * the finished batch, and collecting that adds it to the stock and starts the next countdown. Gems
 * can cut the wait short or make later batches larger. A saved flag and the countdown together
 * tell three states apart: not begun, baking, and waiting to be collected.
 */
#include "meta/rewards/CupCakeHandler.h"

#include "core/GameEconomy.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/Progress.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "services/store/Shop.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr Key hasStartedMaking = "isCupCakeMakerStartMAking";
// The maker opens once 11 levels are done, which brings the player to level 12, as the locked
// maker's message says.
constexpr int lastLockedLevel = 10;
constexpr int welcomeCupCakes = 5;
constexpr int mostUpgrades = 15;
constexpr int cupCakesPerUpgrade = 3;
constexpr int mostInFlight = 100;

bool isLocked() {
    return Progress::ofMainLevels().levelsDone() <= lastLockedLevel;
}

int upgradesBought() {
    return economy().get(SET_GET_NUMBER_OF_DELIVERY_CUPCAKE);
}

} // namespace

void CupCakeHandler::describe(Schema<CupCakeHandler>& schema) {
    using Self = CupCakeHandler;
    schema.link("ui", &Self::ui)
        .field("upgradeButton", &Self::upgradeButton)
        .field("timerPart", &Self::timerPart)
        .field("cupCakeAppear", &Self::cupCakeAppear)
        .field("cupCakeForCloning", &Self::cupCakeForCloning)
        .field("cupCakeForCollection", &Self::cupCakeForCollection)
        .field("textForMakerTimer", &Self::textForMakerTimer)
        .field("cupCakeText", &Self::cupCakeText)
        .field("maker", &Self::maker)
        .field("makerSprite", &Self::makerSprite)
        .field("timer", &Self::timer)
        .field("priceOfUpgradeMaker", &Self::priceOfUpgradeMaker)
        .field("priceOfInstantDelivery", &Self::priceOfInstantDelivery)
        .field("increaseDeliveryCupCake", &Self::increaseDeliveryCupCake)
        .field("fillerOfCupCakeDelivery", &Self::fillerOfCupCakeDelivery)
        .field("upgradesText", &Self::upgradesText)
        .field("batchSizeText", &Self::batchSizeText)
        .field("increaseDeliveryOFCupCakeButton", &Self::increaseDeliveryOFCupCakeButton)
        .field("deliverCupCake", &Self::deliverCupCake)
        .action("collectCupCakes", &Self::collectCupCakes)
        .action("clickOnCupCakeMaker", &Self::clickOnCupCakeMaker)
        .action("clickOnUpgradeCupCakeMaker", &Self::clickOnUpgradeCupCakeMaker)
        .action("clickOnIncreaseDeliveryCupCake", &Self::clickOnIncreaseDeliveryCupCake)
        .action("clickOnInstantCupCakeDelivery", &Self::clickOnInstantCupCakeDelivery);
}

// The timer is worked out while the flag is still unset, so a first visit shows no finished batch.
// Setting the flag then keeps the welcome gift from being given twice.
void CupCakeHandler::onStart() {
    calculateTimer();
    if (isLocked() || saved().getInt(hasStartedMaking) != 0)
        return;
    saved().setInt(hasStartedMaking, 1);
    economy().add(SET_GET_TOTAL_CUPCAKE_OF_GAME, welcomeCupCakes);
    startCupCakeMaking();
}

// Runs at the start and again at each resume. When no countdown runs, the flag decides: if set, a
// batch is done and waits; if not, baking has not begun. The lock goes last, because it hides
// parts that the earlier steps show.
void CupCakeHandler::calculateTimer() {
    timerPart->show();
    upgradeButton->setActive(upgradesBought() < mostUpgrades);
    cupCakeText->setNumber(economy().get(SET_GET_TOTAL_CUPCAKE_OF_GAME));
    if (baking.isRunning()) {
        baking.restore();
        runCountdown();
    } else if (saved().getInt(hasStartedMaking) == 1) {
        makeAppearCupCakes();
    }
    applyLock();
}

void CupCakeHandler::applyLock() {
    if (!isLocked())
        return;
    maker->get<Button>()->setEnabled(true);
    maker->picture = makerSprite;
    timerPart->hide();
    upgradeButton->hide();
}

void CupCakeHandler::startCupCakeMaking() {
    baking.begin(timer * 60);
    runCountdown();
}

void CupCakeHandler::runCountdown() {
    const auto showTime = [this] {
        for (const Ref<Text>& label : textForMakerTimer)
            label->text = baking.hoursText();
    };
    // A resume comes here while the earlier chain may still be ticking, and two chains would both
    // count down.
    ticking.stop();
    ticking = startChain(baking.tick(showTime, [this] { makeAppearCupCakes(); }));
}

// The countdown's end, a bought delivery and a return to a finished batch all lead here. Stopping
// the chain keeps a bought batch from being finished again by its old countdown.
void CupCakeHandler::makeAppearCupCakes() {
    ticking.stop();
    baking.end();
    cupCakeAppear->show();
    timerPart->hide();
}

void CupCakeHandler::collectCupCakes() {
    timerPart->show();
    cupCakeAppear->hide();
    const int batch = economy().get(SET_GET_DELIVERY_CUPCAKE_OF_GAME);
    // Only the animation is capped: a batch of 130 sends 100 cupcakes flying, yet all 130 are
    // added to the stock.
    for (int count = 0; count < std::min(batch, mostInFlight); ++count)
        startChain(animateCupCake(cupCakeForCloning->cloneUnder(cupCakeForCollection)));
    economy().add(SET_GET_TOTAL_CUPCAKE_OF_GAME, batch);
    cupCakeText->setNumber(economy().get(SET_GET_TOTAL_CUPCAKE_OF_GAME));
    startCupCakeMaking();
}

Routine CupCakeHandler::animateCupCake(Ref<Object> cupCake) {
    cupCake->setScale(0.4f);
    cupCake->show();
    co_await moveTo(cupCake, cupCakeForCollection->position(), randomFloat(1, 4));
    cupCake->destroy();
    pulse(cupCakeForCollection, 0.8f, 0.2f, 0.7f, 0.2f);
}

void CupCakeHandler::clickOnCupCakeMaker() {
    ui->showInformation("Unlocks at Level 12!");
}

void CupCakeHandler::showUpgrades() {
    // The cast keeps the fraction: 6 upgrades of 15 fill 0.4 of the bar, where whole-number
    // division would give 0.
    fillerOfCupCakeDelivery->fillAmount = static_cast<float>(upgradesBought()) / mostUpgrades;
    upgradesText->text = std::to_string(upgradesBought()) + '/' + std::to_string(mostUpgrades);
    batchSizeText->setNumber(economy().get(SET_GET_DELIVERY_CUPCAKE_OF_GAME));
    increaseDeliveryOFCupCakeButton->interactable = upgradesBought() < mostUpgrades;
}

void CupCakeHandler::clickOnUpgradeCupCakeMaker() {
    showUpgrades();
    ui->showDialogue(increaseDeliveryCupCake);
}

// A balance equal to the price is enough. Gems are taken only when this returns true, so callers
// must hand over the goods on true alone.
bool CupCakeHandler::payGems(int price, Ref<Object> dialogue) {
    if (economy().get(SET_GET_TOTAL_GEMS_OF_GAME) < price) {
        ui->openShopDialogue(dialogue);
        ui->showShopPanel(Shop::gemsTab);
        return false;
    }
    economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, price);
    ui->showGems();
    return true;
}

void CupCakeHandler::clickOnIncreaseDeliveryCupCake() {
    if (!payGems(priceOfUpgradeMaker, increaseDeliveryCupCake))
        return ui->clickOnCrossOfDialogues(increaseDeliveryCupCake);
    // The batch size and the count of upgrades move together: four upgrades add 12 cupcakes to a
    // batch. Redrawing afterwards turns the button off at the fifteenth.
    economy().add(SET_GET_DELIVERY_CUPCAKE_OF_GAME, cupCakesPerUpgrade);
    economy().add(SET_GET_NUMBER_OF_DELIVERY_CUPCAKE, 1);
    showUpgrades();
}

// Asking first whether a batch is baking means that no gems go for one already finished. The
// dialog closes whatever the outcome.
void CupCakeHandler::clickOnInstantCupCakeDelivery() {
    // The batch may have finished by itself while the dialog was open.
    if (baking.isRunning() && payGems(priceOfInstantDelivery, deliverCupCake))
        makeAppearCupCakes();
    ui->clickOnCrossOfDialogues(deliverCupCake);
}

} // namespace marvoni
