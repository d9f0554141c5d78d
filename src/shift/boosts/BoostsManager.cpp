/*
 * Fills and runs the dialogs around power-ups and starts the chosen ones when a shift asks for
 * them. clickOnBoosts remembers the tapped button and its price, and clickOnOkButton later charges
 * exactly those two, so the dialog must be filled before it is confirmed. Opening and closing go
 * through one pair of helpers that keep the target screen and the tutorial hand in step with the
 * dialog. Starting goes by the saved selection flags, not by the state of the buttons.
 */
#include "shift/boosts/BoostsManager.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/boosts/Boosts.h"
#include "shift/boosts/PowerUp.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/UI.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {

void BoostsManager::describe(Schema<BoostsManager>& schema) {
    using Self = BoostsManager;
    schema.link("ui", &Self::ui)
        .link("boosts", &Self::boosts)
        .field("bootsDialogue", &Self::bootsDialogue)
        .field("boostPicture", &Self::boostPicture)
        .field("textForStatment", &Self::textForStatment)
        .field("priceText", &Self::priceText)
        .field("moreGemsRequiredObject", &Self::moreGemsRequiredObject)
        .field("textOfInformation", &Self::textOfInformation)
        .field("buyGemsButton", &Self::buyGemsButton)
        .field("buyBoostButton", &Self::buyBoostButton)
        .field("getFreeButton", &Self::getFreeButton)
        .field("dialogueInformation", &Self::dialogueInformation)
        .field("informationOfunlockItem", &Self::informationOfunlockItem)
        .field("powerUpImages", &Self::powerUpImages)
        .field("positions", &Self::positions)
        .state("boostedItem", &Self::boostedItem)
        .state("boostsReqCoins", &Self::boostsReqCoins)
        .action("clickOnOkButton", &Self::clickOnOkButton)
        .action("clickOnCrossButtonOfBoost", &Self::clickOnCrossButtonOfBoost)
        .action("clickOnCrossButtn", &Self::clickOnCrossButtn);
}

void BoostsManager::open(Ref<Object> dialogue) {
    ui->hideTargetScreen();
    openDialog(dialogue, {}, [this] { ui->onDialogueSettled(); });
}

// Answers false when closeDialog refuses; the game speed, the hand and the sounds are then left
// alone, and the caller can stop as well.
bool BoostsManager::close(Ref<Object> dialogue, std::function<void()> closed) {
    if (!closeDialog(dialogue, {}, std::move(closed)))
        return false;
    setTimeScale(1);
    Tutorial::offTutorial();
    sounds().buttonSound();
    sounds().popDownSound();
    return true;
}

void BoostsManager::clickOnBoosts(Ref<Boosts> boostItem, bool isFirstTry) {
    boostedItem = boostItem;
    boostsReqCoins = isFirstTry ? 0 : boostItem->priceOfBoost;
    // With a price of 100 and 40 gems this is 60, so the text reads "Need 60". Zero or less means
    // that the player can pay.
    const int moreGemsRequired = boostsReqCoins - economy().get(SET_GET_TOTAL_GEMS_OF_GAME);
    const bool isShort = moreGemsRequired > 0;

    boostPicture->picture = boostItem->changeImage;
    textForStatment->text = boostItem->textForStatemt;
    priceText->setNumber(boostsReqCoins);
    textOfInformation->text = isShort ? "Need " + std::to_string(moreGemsRequired) : "";
    moreGemsRequiredObject->setActive(isShort);
    buyGemsButton->setActive(isShort);
    // A first try costs 0 and gets the free button instead. Otherwise either this button or the
    // one for buying gems shows, depending on the shortfall.
    buyBoostButton->setActive(!isShort && !isFirstTry);
    getFreeButton->setActive(isFirstTry);
    if (isFirstTry)
        Tutorial::MoveHandOnPositionAndClick(getFreeButton);
    open(bootsDialogue);
}

void BoostsManager::showInformation(const std::string& unlockReqString) {
    informationOfunlockItem->text = unlockReqString;
    open(dialogueInformation);
}

void BoostsManager::clickOnCrossButtn(Ref<Object> dialogue) {
    close(dialogue, [this] { ui->showTargetScreen(); });
}

void BoostsManager::clickOnCrossButtonOfBoost() {
    clickOnCrossButtn(bootsDialogue);
}

void BoostsManager::clickOnOkButton() {
    // The gems are counted again here, so the choice between shop and purchase rests on the
    // present balance and not on what the dialog showed when it opened.
    if (economy().get(SET_GET_TOTAL_GEMS_OF_GAME) < boostsReqCoins) {
        close(bootsDialogue, [this] {
            ui->showShopPanel(UI::boostsShopPanel);
            ui->openShopDialogue(nullptr);
        });
        return;
    }
    // Payment comes after the close: if that is refused, no gems are taken and no power-up is
    // added.
    if (!close(bootsDialogue, [this] { ui->showTargetScreen(); }))
        return;
    economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, boostsReqCoins);
    economy().add(boostedItem->kind().owned, 1);
    ui->showGems();
    sounds().powerUpActiveSound();
    boostedItem->boostItem();
}

void BoostsManager::updateBoosts() {
    for (const auto& button : boosts)
        button->updateBoosts();
}

void BoostsManager::showRecomendBoost(const std::string& level) {
    for (const auto& button : boosts)
        button->showRecomendIfNeeded(level);
}

void BoostsManager::activeAnyPowerUpAvailable() {
    // This reorders the member list itself. The order also decides the slots: with indexes 1 and 3
    // chosen, 1 is started first and takes the earlier slot.
    std::ranges::sort(boosts, {}, [](const Ref<Boosts>& button) { return button->powerUpIndex; });
    for (const auto& button : boosts) {
        if (saved().getInt(button->kind().selectedKey) != 1)
            continue;
        // Clearing the flag along with the stock keeps a second call from using up and starting
        // the same choice again.
        saved().setInt(button->kind().selectedKey, 0);
        economy().subtract(button->kind().owned, 1);
        activePowerUp(button);
    }
}

void BoostsManager::activePowerUp(Ref<Boosts> button) {
    ui->activePowerUp(button->powerUpIndex);
    button->boostItemUnderUse();
    // Each start takes the next slot. Once the slots run out, further icons share slot 0 and the
    // counter stays put: with three positions, a fourth icon lands on the first. An empty list
    // makes `at` throw.
    const auto slot = positions.at(slotsTaken < positions.size() ? slotsTaken++ : 0);
    const auto icon = powerUpImages.at(button->powerUpIndex)->object();
    icon->show();
    sounds().powerUpActiveSound();
    moveTo(icon, slot->position(), 1);
}

} // namespace marvoni
