#include "shift/ShiftController.h"

#include "core/LevelDefinition.h"
#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "services/ads/OrvaneAds.h"
#include "shift/hud/TargetedScript.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/ShiftScreen.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr float secondsAfterBreach = 2;
constexpr float secondsAfterLastCustomer = 2;

} // namespace

void ShiftController::describe(Schema<ShiftController>& schema) {
    using Self = ShiftController;
    schema.link("uiManager", &Self::uiManager)
        .field("levelSceneName", &Self::levelSceneName)
        .state("levelNumber", &Self::levelNumber)
        .state("gpNumber", &Self::gpNumber)
        .state("totalCustomersOfLevel", &Self::totalCustomersOfLevel)
        .state("targetLTime", &Self::targetLTime)
        .state("targetLDishes", &Self::targetLDishes)
        .state("targetLThumbsUp", &Self::targetLThumbsUp)
        .state("targetLCoins", &Self::targetLCoins)
        .state("targetLCustomerTime", &Self::targetLCustomerTime)
        .state("sideTarget", &Self::sideTarget)
        .state("currentTask", &Self::currentTask)
        .state("warningNumber", &Self::warningNumber)
        .state("currentCoins", &Self::currentCoins)
        .state("serveDishes", &Self::serveDishes)
        .state("thumbsUp", &Self::thumbsUp)
        .state("customerCounter", &Self::customerCounter)
        .state("customersInOut", &Self::customersInOut)
        .state("idsOfOrders", &Self::idsOfOrders)
        .state("isTimeOut", &Self::isTimeOut)
        .state("isAllCustomerGone", &Self::isAllCustomerGone)
        .state("isGameCompleted", &Self::isGameCompleted)
        .state("isBreachPending", &Self::isBreachPending)
        .state("isSecondChanceAvail", &Self::isSecondChanceAvail)
        .state("sideTargetStatus", &Self::sideTargetStatus)
        .state("hasEnded", &Self::hasEnded)
        .action("clickOnAdButton", &Self::clickOnAdButton);
}

int ShiftController::progress() const {
    const int byTask[] = {currentCoins, serveDishes, thumbsUp};
    return byTask[currentTask];
}

int ShiftController::target() const {
    const int byTask[] = {targetLCoins, targetLDishes, targetLThumbsUp};
    return byTask[currentTask];
}

void ShiftController::takeUpLevel(const LevelDefinition& level) {
    levelNumber = level.levelNumber;
    gpNumber = level.gpNumber;
    levelDataList = level.levelDataList;
    totalCustomersOfLevel = int(levelDataList.size());
    targetLTime = level.targetTime;
    targetLDishes = level.targetDishes;
    targetLThumbsUp = level.targetThumbsUp;
    targetLCoins = level.targetCoins;
    targetLCustomerTime = level.targetCustomerTime;
    sideTarget = level.sideTarget;

    if (targetLCoins < 1 && targetLDishes >= 1)
        currentTask = MainTarget::dishes;
    else if (targetLCoins < 1 && targetLThumbsUp >= 1)
        currentTask = MainTarget::thumbsUp;
    if (target() >= 1)
        uiManager->targetedScript->setTargetIconAndText(currentTask, target(), sideTarget);

    const bool hasClock = targetLTime >= 1;
    warningNumber = hasClock ? ShiftMode::clock : ShiftMode::customers;
    uiManager->timerOrCustomer->setTargetIconAndText(warningNumber, hasClock ? targetLTime : totalCustomersOfLevel);
    uiManager->showGemsAndCoins();
}

void ShiftController::startSendCustomers() {
    isAllCustomerGone = false;
    schedule.stop();
    schedule = start(startSendingCustomer());
}

void ShiftController::sendNextCustomer() {
    if (isTimeOut || sideTargetStatus || hasEnded)
        return;
    ++customersInOut;
    commonThingsOnCustomerSend();
}

void ShiftController::sendCutomer() {
    if (++customerCounter <= totalCustomersOfLevel) {
        idsOfOrders = levelDataList[customerCounter - 1];
        if (sendCustomerWithOrder())
            uiManager->timerOrCustomer->subtractCustomer();
        else
            --customerCounter;
    }
    start(checkForEnd(secondsAfterLastCustomer));
}

void ShiftController::setSideTargetStatus(int sideTargetNumber) {
    const bool isOver = isGameCompleted || isAllCustomerGone || isTimeOut || hasEnded;
    if (isOver || isBreachPending || sideTargetNumber != sideTarget)
        return;
    isBreachPending = true;
    uiManager->timerOrCustomer->stopTime();
    if (isSecondChanceAvail) {
        sideTargetStatus = true;
        schedule.stop();
        sendAllCustomersBack();
    }
    start(waitForCustomerGone());
}

Routine ShiftController::waitForCustomerGone() {
    co_await wait(secondsAfterBreach);
    // Time runs while a dialog opens or closes, and the answer to that one comes first.
    while (isAnyDialogShown())
        co_await nextStep();
    if (hasEnded)
        co_return;
    uiManager->disableTopUI();
    if (isSecondChanceAvail)
        uiManager->failLevel();
    else
        uiManager->showSecondChanceDialogue(sideTarget - 1);
}

void ShiftController::takeSecondChance() {
    if (sideTarget == SideTarget::nobodyAngry)
        giveFullTimeToAllCustomer();
    isSecondChanceAvail = true;
    isBreachPending = false;
}

void ShiftController::timeEndOfLevel() {
    isTimeOut = true;
    schedule.stop();
    sendAllCustomersBack();
    start(doGameComplete());
}

Routine ShiftController::doGameComplete() {
    co_await wait(secondsToClear());
    co_await checkForEnd(0);
}

Routine ShiftController::checkForEnd(float delay) {
    const bool isDue = customersInOut >= totalCustomersOfLevel || isTimeOut;
    if (!isDue || isGameCompleted || isAllCustomerGone)
        co_return;
    isAllCustomerGone = true;
    co_await wait(delay);
    while (!hasEnded && (isBreachPending || isAnyDialogShown()))
        co_await nextStep();
    if (!hasEnded)
        commonThingsOnGameComplete();
}

void ShiftController::commonThingsOnGameComplete() {
    uiManager->disableTopUI();
    uiManager->timerOrCustomer->stopTime();
    Tutorial::offTutorial();
    schedule.stop();
    isGameCompleted = true;
    if (progress() >= target())
        levelCompleted();
    else
        uiManager->showWarningDialogue();
    sendAllCustomersBack();
}

void ShiftController::levelCompleted() {
    end();
    uiManager->completeLevel();
}

void ShiftController::takeExtraTime() {
    isTimeOut = false;
    uiManager->timerOrCustomer->addSecondsTime();
    customerCounter = customersInOut = 0;
    reopen();
}

void ShiftController::takeExtraCustomers() {
    const int extra = std::min(customersAtOnce(), totalCustomersOfLevel);
    uiManager->timerOrCustomer->decreaseCustomer(extra);
    customerCounter = customersInOut = totalCustomersOfLevel - extra;
    reopen();
}

void ShiftController::reopen() {
    isGameCompleted = false;
    startSendCustomers();
}

bool ShiftController::end() {
    if (hasEnded)
        return false;
    hasEnded = isGameCompleted = isAllCustomerGone = true;
    schedule.stop();
    uiManager->timerOrCustomer->stopTime();
    Tutorial::offTutorial();
    return true;
}

void ShiftController::changeScene(const std::string& sceneName) {
    uiManager->loadScene(sceneName);
}

void ShiftController::clickOnAdButton() {
    sounds().buttonSound();
    OrvaneAds::Show_Interstatial();
}

} // namespace marvoni
