/*
 * Runs one jug over several glasses as a loop. A glass that needs filling calls jugFillGlass, and
 * the pour routine moves, tilts and fills, then takes the next empty glass or sends the jug home.
 * isWorking lets one pour run at a time; a call refused in the meantime is made up for by the
 * search at the end of the pour. Serving a glass empties it and calls the jug again, which closes
 * the loop.
 */
#include "shift/kitchen/PouringJug.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/TimerBubble.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

namespace {
constexpr int instantPourTime = 1;
constexpr float straighteningTime = 0.1f;
constexpr float homewardTime = 0.3f;
} // namespace

void Glass::describe(Schema<Glass>& schema) {
    schema.link("jug", &Glass::jug)
        .field("positionOfJug", &Glass::positionOfJug)
        .field("liquid", &Glass::liquid)
        .field("isTappableWhenFilled", &Glass::isTappableWhenFilled)
        .state("isFilled", &Glass::isFilled);
}

void Glass::upgradeItems() {
    ReadyToServeItems::upgradeItems();
    jug->jugFillGlass(this);
}

void Glass::becomeFilled() {
    // isReadyToServe returns this flag, so it is set before the glass offers itself for serving.
    isFilled = true;
    isClickable |= isTappableWhenFilled;
    serveOrderAuto();
}

void Glass::onServingAction() {
    ReadyToServeItems::onServingAction();
    liquid->fillAmount = 0;
    // Must be false before the jug is called below, because jugFillGlass turns away a filled
    // glass.
    isFilled = false;
    isServed = false;
    findId();
    jug->jugFillGlass(this);
}

void GlassHolder::describe(Schema<GlassHolder>& schema) {
    schema.link("glass", &GlassHolder::glass);
}

void GlassHolder::upgradeHolders() {
    ReadyToServeItemHolder::upgradeHolders();
    if (isLocked)
        return;
    // As the holder's item, a glass that fills before anyone wants it is still offered under auto-serve.
    isFree = false;
    // Both are set at once because the glass never flies in: endFlyIn sees them equal and has
    // nothing to stop.
    occupant = itemInHolder = glass;
    glass->readyToserveItemHolder = this;
    // This also asks the jug for the first fill. If the jug is already busy with another glass,
    // the request is dropped and nextEmptyGlass finds this one later.
    glass->upgradeItems();
}

void GlassHolder::autoServePowerUpisActive() {
    isAutoServeOn = true;
    glass->autoServePowerUpisActive();
}

void PouringJug::describe(Schema<PouringJug>& schema) {
    schema.link("holders", &PouringJug::holders)
        .field("pouringImages", &PouringJug::pouringImages)
        .field("jugPuringSprite", &PouringJug::jugPuringSprite)
        .field("tilt", &PouringJug::tilt)
        .field("tiltTime", &PouringJug::tiltTime)
        .field("moveTime", &PouringJug::moveTime);
}

void PouringJug::onCreate() {
    originalPosition = position();
}

void PouringJug::jugFillGlass(Ref<Glass> glass) {
    if (isWorking || glass->isFilled)
        return;
    isWorking = true;
    for (const SoundEffect effect : row.startSounds)
        sounds().play(effect);
    setTime();
    showAway(true);
    // It may still be on its way home.
    killAnimations(this);
    startChain(pour(glass));
}

Routine PouringJug::pour(Ref<Glass> glass) {
    co_await moveTo(this, glass->positionOfJug->position(), moveTime);
    co_await rotateTo(this, tilt, tiltTime);

    if (!jugPuringSprite.empty())
        image()->picture = pictureAt(jugPuringSprite, unlockNumber);
    pouringImages->show();
    // The bubble and the liquid run side by side for the same time. Only the liquid is awaited, so
    // its end decides when the glass counts as filled.
    timer->countWork(timeToMake);
    co_await fillTo(glass->liquid, 1, timeToMake);
    pouringImages->hide();
    // If auto-serve empties the glass again at once, its call to the jug is refused, since
    // isWorking is still set. The search below then finds that glass.
    glass->becomeFilled();

    co_await rotateTo(this, 0, straighteningTime);
    // Cleared before the search, or jugFillGlass would return at once and the jug would stop here.
    isWorking = false;
    if (const auto next = nextEmptyGlass())
        jugFillGlass(next);
    else
        placeJugOnOriginalPlace();
}

// Each search starts from the first holder. With three glasses, if the first is served while the
// second is being filled, the first is refilled before the third gets its turn.
Ref<Glass> PouringJug::nextEmptyGlass() const {
    for (const auto& holder : holders)
        if (!holder->isLocked && !holder->glass->isFilled)
            return holder->glass;
    return nullptr;
}

void PouringJug::placeJugOnOriginalPlace() {
    image()->picture = pictureAt(upgradeImage, unlockNumber);
    moveTo(this, originalPosition, homewardTime).then([this] { showAway(false); });
}

void PouringJug::showAway(bool away) {
    setAllActive(whileWorking, away);
    setAllActive(whileIdle, !away);
}

void addJug(KitchenRows& kitchen, const JugRow& row) {
    MakerRow jug{.name = row.jug,
                 .upgradeKey = row.upgradeKey,
                 .time = row.time,
                 .instantTime = instantPourTime,
                 .starts = MakerRow::whenFed};
    // The same sound goes into one of two fields: startSounds is played by jugFillGlass at the
    // start of each pour, while workSound is left to Maker.
    if (row.isSilentWhenInstant)
        jug.workSound = &SoundManager::pouringSound;
    else
        jug.startSounds = {&SoundManager::pouringSound};
    kitchen.maker<PouringJug>(jug);
    kitchen.product<Glass>({.name = row.glass,
                            .upgradeKey = row.upgradeKey,
                            .price = row.price,
                            .ingredient = row.ingredient,
                            .hintOff = row.hintOff});
    kitchen.holder<GlassHolder>({.name = row.holder, .upgradeKey = row.upgradeKey});
}

} // namespace marvoni
