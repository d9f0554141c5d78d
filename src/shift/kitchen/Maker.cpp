/*
 * Runs the common part of a machine's work. A tap goes through startByHand to startMaker, which is
 * empty here and left to subclasses; they build a run from beginWork, workingTime and endWork.
 * isWorking is set in beginWork and blocks further starts by hand until the subclass clears it.
 */
#include "shift/kitchen/Maker.h"

#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/OrderServingScript.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {

void Maker::describe(Schema<Maker>& schema) {
    schema.field("readyToServeItem", &Maker::readyToServeItem)
        .field("moreProducts", &Maker::moreProducts)
        .field("rawItems", &Maker::rawItems)
        .field("timer", &Maker::timer)
        .field("upgradeImage", &Maker::upgradeImage)
        .field("whileWorking", &Maker::whileWorking)
        .field("whileIdle", &Maker::whileIdle)
        .field("fills", &Maker::fills)
        .field("fadesIn", &Maker::fadesIn)
        .field("fadesOut", &Maker::fadesOut)
        .field("isClickable", &Maker::isClickable)
        .field("isLocked", &Maker::isLocked)
        .field("unlockNumber", &Maker::unlockNumber)
        .state("isWorking", &Maker::isWorking)
        .state("instantMaking", &Maker::instantMaking)
        .state("copiesToMake", &Maker::copiesToMake)
        .action("startByHand", &Maker::startByHand);
}

void Maker::upgradeItem() {
    // The order matters: DoActiveItems may show the machine, and the level check then has the last
    // word. With fromLevel 5, an unlocked machine is still hidden on level 3.
    if (row.unlockDisplay)
        DoActiveItems();
    if (economy().levelNumber < row.fromLevel)
        hide();
    unlockNumber = upgradeLevel(row.upgradeKey);
    // Level 0 makes one copy of each template, level 2 makes three.
    copiesToMake = unlockNumber + 1;
    if (!upgradeImage.empty())
        image()->picture = pictureAt(upgradeImage, unlockNumber);
    showUpgradeLevel(unlockNumber);
    // Passing the present state keeps a machine that is upgraded in the middle of a run in its
    // working look. The fills and fades do go back, even where the row keeps them between runs.
    showWorking(isWorking);
    resetLook();
    for (const auto& foods : {products(), rawItems}) {
        for (const auto& food : foods) {
            // The food learns its machine first, so the link is already there when its
            // upgradeItems runs.
            food->maker = this;
            food->upgradeItems();
        }
    }
}

void Maker::autoServePowerUpisActive() {
    for (const auto& product : products())
        if (const auto servable = product.as<OrderServingScript>())
            servable->autoServePowerUpisActive();
}

void Maker::onStart() {
    if (row.starts == MakerRow::byItself)
        startMaker();
}

void Maker::onTap() {
    if (row.starts == MakerRow::onTap && isClickable)
        startByHand();
}

// A busy or locked machine starts nothing, but may still hide the hint if its row says so. The old
// hint goes before the start hints are sent, so that hiding it cannot take the new ones away.
void Maker::startByHand() {
    const bool isBusy = isWorking || isLocked;
    if (!isBusy || row.busyTapHidesHint)
        hideHint(row.hintOff);
    if (isBusy)
        return;
    sendHint(row.startHints);
    if (!row.isSilentOnTap)
        sounds().itemTapSound();
    playClickClip();
    startMaker();
}

void Maker::setTime() {
    timeToMake = instantMaking ? row.instantTime : economy().get(row.time);
    if (!instantMaking)
        sounds().play(row.workSound);
}

void Maker::beginWork() {
    for (const SoundEffect effect : row.startSounds)
        sounds().play(effect);
    // This must come before the timer, fills and fades, which all run for timeToMake.
    setTime();
    isWorking = true;
    showWorking(true);
    if (!row.keepsFinishedLook)
        resetLook();
    timer->countWork(timeToMake);
    for (const auto& part : fills)
        fillTo(part, 1, timeToMake);
    for (const auto& part : fadesIn)
        fadeTo(part, 1, timeToMake);
    for (const auto& part : fadesOut)
        fadeTo(part, 0, timeToMake).ease(Ease::inQuad);
}

// An animation that changes nothing and serves as a clock. With a working time of 4 and a delivery
// delay of 0.5 it lasts 4.5, while the timer and the fills are done at 4.
Tween Maker::workingTime() {
    return animate(this, timeToMake + row.deliveryDelay, [](float) {});
}

void Maker::endWork() {
    for (const SoundEffect effect : row.endSounds)
        sounds().play(effect);
    showWorking(false);
    if (!row.keepsFinishedLook)
        resetLook();
}

// Without a readyToServeItem the first of moreProducts moves to the front.
std::vector<Ref<Food>> Maker::products() const {
    std::vector<Ref<Food>> all = moreProducts;
    if (readyToServeItem)
        all.insert(all.begin(), readyToServeItem);
    return all;
}

void Maker::showWorking(bool working) {
    setAllActive(whileWorking, working);
    setAllActive(whileIdle, !working);
}

void Maker::resetLook() {
    for (const auto& part : fills)
        part->fillAmount = 0;
    for (const auto& part : fadesIn)
        part->setAlpha(0);
    for (const auto& part : fadesOut)
        part->setAlpha(1);
}

} // namespace marvoni
