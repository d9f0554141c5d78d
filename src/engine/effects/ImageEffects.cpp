/*
 * Offers each effect's one adjustable value to the scene under its field name; nothing here draws.
 */
#include "engine/effects/ImageEffects.h"

#include "engine/objects/Schema.h"

namespace marvoni {

void FireEffect::describe(Schema<FireEffect>& schema) {
    schema.field("glow", &FireEffect::glow);
}

void LiquidEffect::describe(Schema<LiquidEffect>& schema) {
    schema.field("ripple", &LiquidEffect::ripple);
}

} // namespace marvoni
