/*
 * Runs a prize wheel whose result is drawn and saved before the wheel moves, so the animation only
 * leads up to a sector already chosen. A spin is paid for by the finished cooldown or by gems,
 * then the wheel turns, the claim panel opens, and claiming adds the prize to the stock. The saved
 * sector marks a prize as owed from payment to claim; it blocks a second spin, and it lets a prize
 * be granted when the scene starts or ends in between.
 */
#include "meta/rewards/SpinWheel.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/map/UpgradesAndLevelUI.h"

namespace marvoni {
namespace {

// What a sector really gives. The amount on the claim panel comes from the scene's own list, so
// the two must agree, sector by sector.
struct Prize {
    int amount;
    Counter stock;
};

/// By sector.
constexpr Prize prizes[] = {
    {2, SET_GET_TOTAL_EXTRA_CUSTOMER},     {1, SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER},
    {2, SET_GET_TOTAL_EXTRA_TIME_SECONDS}, {2, SET_GET_TOTAL_SECOND_CHANCE},
    {1, SET_GET_TOTAL_BOOST_DOUBLE_COINS}, {1, SET_GET_TOTAL_BOOST_INSTANT_COOK},
    {1, SET_GET_TOTAL_BOOST_NO_BURN},      {1, SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
};

/// The sector of a spin that is paid for and not claimed yet. It is saved with the payment, so that nothing loses it.
constexpr Key unclaimedSector = "UnclaimedSpinWheelSector";

// Asks for the key and not its value, because 0 is a sector like the others.
bool isPrizeOwed() {
    return saved().has(unclaimedSector);
}

// Removing the key makes a second call harmless: the sector then reads as -1 and nothing is added.
// The range check also drops a saved sector that the table does not have.
void grantPrize() {
    const int sector = saved().getInt(unclaimedSector, -1);
    saved().remove(unclaimedSector);
    if (sector >= 0 && sector < std::ssize(prizes))
        economy().add(prizes[sector].stock, prizes[sector].amount);
}

// A spin is a run of jumps that come ever more slowly.
constexpr int jumps = 135;
// The first jump lands on 19200 degrees and the last on -88000. As 800 is two full turns and 80
// degrees, each jump looks like a step of 80. The waits grow from 0.001 to 0.135 seconds and add
// up to about 9.2.
constexpr float angleBeforeJumps = 20000;
constexpr float degreesPerJump = -800;
constexpr float slowingPerJump = 0.001f;
constexpr int extraTurns = 2;

} // namespace

void SpinWheel::describe(Schema<SpinWheel>& schema) {
    schema.link("ui", &SpinWheel::ui)
        .field("prize_Sprites", &SpinWheel::prize_Sprites)
        .field("prizeNames", &SpinWheel::prizeNames)
        .field("rewards", &SpinWheel::rewards)
        .field("wheel", &SpinWheel::wheel)
        .field("ClaimingPanel", &SpinWheel::ClaimingPanel)
        .field("spinButton", &SpinWheel::spinButton)
        .field("crossBtn", &SpinWheel::crossBtn)
        .field("icon", &SpinWheel::icon)
        .field("nameOfReward", &SpinWheel::nameOfReward)
        .field("numberOfRewards", &SpinWheel::numberOfRewards)
        .field("textForMakerTimer", &SpinWheel::textForMakerTimer)
        .field("priceText", &SpinWheel::priceText)
        .field("shownWhileFree", &SpinWheel::shownWhileFree)
        .field("shownWhilePaid", &SpinWheel::shownWhilePaid)
        .field("priceOFSpinWheel", &SpinWheel::priceOFSpinWheel)
        .field("timer", &SpinWheel::timer)
        .state("canSpin", &SpinWheel::canSpin)
        .state("itemNumber", &SpinWheel::itemNumber)
        .action("open", &SpinWheel::open)
        .action("Spin", &SpinWheel::Spin)
        .action("AssignItemToUser", &SpinWheel::AssignItemToUser);
}

void SpinWheel::onStart() {
    // The game may have been killed during a spin.
    grantPrize();
    scaleTo(parent(), 1, 2).ease(Ease::outBounce);
    beckoning = punchScale(spinButton, 0.3f, 3, 1).ease(Ease::inElastic).loops(Tween::forever);
    priceText->setNumber(priceOFSpinWheel);
    calculateTimer();
}

// Leaving in the middle of a spin grants the prize at once, as the claim panel will not come.
void SpinWheel::onDestroy() {
    cooldown.save();
    grantPrize();
}

void SpinWheel::open() {
    ui->showDialogue(dialogue());
}

void SpinWheel::calculateTimer() {
    if (!cooldown.isRunning())
        return makeReadySpinWheel();
    cooldown.restore();
    runCooldown();
}

void SpinWheel::runCooldown() {
    setCanSpin(false);
    ticking.stop();
    ticking = startChain(
        cooldown.tick([this] { textForMakerTimer->text = cooldown.hoursText(); }, [this] { makeReadySpinWheel(); }));
}

// Also reached at the start and on a resume when no cooldown is running, so the dialog opens by
// itself whenever a free spin is waiting.
void SpinWheel::makeReadySpinWheel() {
    ticking.stop();
    cooldown.end();
    setCanSpin(true);
    // During a spin the dialog is either open already or has made way for the claim panel.
    if (!isPrizeOwed())
        open();
}

void SpinWheel::setCanSpin(bool free) {
    canSpin = free;
    for (const Ref<Object>& part : shownWhileFree)
        part->setActive(free);
    for (const Ref<Object>& part : shownWhilePaid)
        part->setActive(!free);
}

// A free spin starts the next cooldown as it is used, not when its prize is claimed. A spin for
// gems leaves the cooldown as it was. A player short of gems is sent to the shop and pays nothing.
bool SpinWheel::payForSpin() {
    if (canSpin) {
        cooldown.begin(timer * 60);
        runCooldown();
        return true;
    }
    if (economy().get(SET_GET_TOTAL_GEMS_OF_GAME) < priceOFSpinWheel) {
        ui->clickOnCrossButtonOfDialogue(dialogue());
        ui->openShopDialogue(dialogue());
        return false;
    }
    economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, priceOFSpinWheel);
    ui->showGems();
    return true;
}

void SpinWheel::Spin() {
    // The owed prize is checked before payment, so a second tap neither costs anything nor
    // overwrites the saved sector.
    if (isPrizeOwed() || !payForSpin())
        return;
    const int sectors = std::ssize(prize_Sprites);
    itemNumber = randomInt(0, sectors);
    saved().setInt(unclaimedSector, itemNumber);
    // With eight sectors, sector 3 stops at 45 * 3 + 720 = 855 degrees, which looks the same as
    // 135. The division is in whole degrees, so the number of sectors should divide 360.
    startChain(SpinTheWheel(360 / sectors * itemNumber + extraTurns * 360));
    sounds().spiningSound();
    beckoning.rewind();
    spinButton->interactable = crossBtn->interactable = false;
}

Routine SpinWheel::SpinTheWheel(float finalAngle) {
    for (int jump = 1; jump <= jumps; ++jump) {
        wheel->setRotation(angleBeforeJumps + jump * degreesPerJump);
        co_await wait(jump * slowingPerJump);
    }
    wheel->setRotation(finalAngle);
    co_await wait(2);
    openReawdDialogueForClaim();
}

// Closes the wheel alone and not its dialog, whose overlay the claim panel still needs. The
// picture, name and amount lists must each have an entry for the sector.
void SpinWheel::openReawdDialogueForClaim() {
    sounds().spinStopedSound();
    icon->picture = prize_Sprites[itemNumber];
    nameOfReward->text = prizeNames.at(itemNumber);
    numberOfRewards->setNumber(rewards.at(itemNumber));
    ui->clickOnCrossButtonOfDialogue(wheel);
    ui->showDialogue(ClaimingPanel);
}

void SpinWheel::AssignItemToUser() {
    // Not before the wheel has finished closing, or that would hide it again for good.
    if (!isPrizeOwed() || wheel->isActive())
        return;
    // Granting clears the saved sector, so another tap on the claim button stops at the check
    // above. The wheel is then put back upright, at full size and in view for the next spin.
    grantPrize();
    ui->updateBoosterText();
    wheel->setRotation(0);
    wheel->setScale(1);
    wheel->show();
    spinButton->interactable = crossBtn->interactable = true;
    ui->clickOnCrossButtonOfDialogue(ClaimingPanel);
}

} // namespace marvoni
