/*
 * Turns a tap on a filling into a filled shell on a plate. onTap checks that a plate is free and
 * starts fill, which plays the empty shell's clip, swaps it for a filled copy and hands that to
 * the plate manager; GolgappaPlate::arrange then makes it glide into place. isBusy turns further
 * taps away during the run, so a filling works on one shell at a time.
 */
#include "restaurants/table8/Golgappa.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/PlateManager.h"

namespace marvoni {

namespace {
constexpr float fillingTime = 1;
constexpr float growingTime = 0.15f;
/// It sets off before it is quite full-sized.
constexpr float handOverTime = 0.11f;
constexpr float glidingTime = 0.3f;
} // namespace

void GolgappaFilling::describe(Schema<GolgappaFilling>& schema) {
    schema.field("golGappy", &GolgappaFilling::golGappy)
        .field("clip", &GolgappaFilling::clip)
        .state("isBusy", &GolgappaFilling::isBusy);
}

void GolgappaFilling::setPrice() {
    AdOns::setPrice();
    // This adds to the price that the base call has just set, so that call must come first.
    priceOfItem += economy().get(golGappy->row.price);
}

void GolgappaFilling::onTap() {
    if (!isClickable || isBusy || !table->plateManager->plateFor(*golGappy)) {
        logInfo("No Plate is Free for GolGuppy...");
        return;
    }
    hideHint(HintOff::always);
    sounds().itemTapSound();
    playClickClip();
    start(fill());
}

Routine GolgappaFilling::fill() {
    isBusy = true;
    const Ref<Item> emptyShell = takeShell(golGappy->itemInPlateImage);
    emptyShell->get<Animator>()->play(clip);
    co_await wait(fillingTime);

    const Ref<Item> golgappa = takeShell(itemInPlateImage);
    // The copy was made from the tray of shells, so it has to be given the filling's name and the
    // combined price.
    golgappa->nameOfItem = nameOfItem;
    golgappa->priceOfItem = priceOfItem;
    golgappa->setPosition(position());
    golgappa->setScale(0);
    scaleTo(golgappa, 1, growingTime);
    co_await wait(handOverTime);

    // The filling can be tapped again 1.11 seconds into the run, 1 for the clip plus 0.11 of
    // growing.
    isBusy = false;
    emptyShell->destroy();
    // Another filling may have taken the last plate meanwhile.
    if (!table->plateManager->placeCookingItemInPlate(golgappa))
        golgappa->destroy();
}

Ref<Item> GolgappaFilling::takeShell(const Picture& look) const {
    const auto shell = golGappy->copy().as<Item>();
    shell->image()->setPictureAtNativeSize(look);
    return shell;
}

void GolgappaPlate::arrange(Ref<Food> item, const PlateRoute& route) {
    // The base call moves the item, so its starting point is saved first and restored for the
    // glide.
    const Vec2 from = item->position();
    Plate::arrange(item, route);
    if (!route.isMain())
        return;
    const Vec2 place = item->localPosition();
    item->setPosition(from);
    moveLocallyTo(item, place, glidingTime);
}

} // namespace marvoni
