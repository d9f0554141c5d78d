/*
 * Carries out the second phase of the egg roti: `join` cracks the egg at a fixed spot, then lays
 * it on the roti that waits on the stove.
 */
#include "restaurants/table10/RotiStove.h"

#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

namespace marvoni {
namespace {

constexpr float secondsPerCrackFrame = 0.2f;

} // namespace

void RotiEgg::describe(Schema<RotiEgg>& schema) {
    schema.field("eggAnimation", &RotiEgg::eggAnimation).field("finalEggState", &RotiEgg::finalEggState);
}

void RotiEgg::setPrice() {
    // The egg's kitchen row names no price, so both sums are put together here.
    priceOfItem = economy().get(PRICE_OF_TABLE_10_ROTI_SALAD) + economy().get(PRICE_OF_TABLE_10_EGGS);
}

RotiStove::RotiStove() : TwoPhaseStove({"Table10_SaladEggs"}, &SoundManager::eggCrackSound) {}

void RotiStove::describe(Schema<RotiStove>& schema) {
    schema.field("eggAnimationPos", &RotiStove::eggAnimationPos);
}

Routine RotiStove::join(Ref<CookingItem> addOn) {
    const auto egg = addOn.as<RotiEgg>();
    // The parent comes first, so that the empty local position at the end means the roti's own
    // origin.
    egg->setParent(itemOnStove);
    egg->setPosition(eggAnimationPos->position());
    for (const Picture& frame : egg->eggAnimation) {
        egg->image()->setPictureAtNativeSize(frame);
        co_await wait(secondsPerCrackFrame);
    }
    // Held back until the last frame has had its time: 5 frames would delay it by 5 x 0.2 = 1
    // second.
    playStartSounds();
    egg->setLocalPosition({});
    egg->image()->setPictureAtNativeSize(egg->finalEggState);
}

} // namespace marvoni
