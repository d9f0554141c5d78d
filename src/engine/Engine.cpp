/*
 * Enters the engine's own component types in a registry, each under a text equal to its class
 * name. The texts are plain strings, so renaming a class does not change them.
 */
#include "engine/Engine.h"

#include "engine/effects/Animator.h"
#include "engine/effects/ImageEffects.h"
#include "engine/effects/Particles.h"
#include "engine/effects/Trail.h"
#include "engine/objects/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListLayout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace marvoni {

void registerEngine(Registry& registry) {
    registry.add<Graphic>("Graphic");
    // Image and Text also pass Graphic as a second type, and Graphic itself is entered ahead of
    // them.
    registry.add<Image, Graphic>("Image");
    registry.add<Text, Graphic>("Text");
    registry.add<Button>("Button");
    registry.add<ScrollView>("ScrollView");
    registry.add<ScrollBar>("ScrollBar");
    registry.add<ListLayout>("ListLayout");
    // The remaining types are entered without a second type.
    registry.add<Slider>("Slider");
    registry.add<DropDown>("DropDown");
    registry.add<TextField>("TextField");
    registry.add<Animator>("Animator");
    registry.add<Particles>("Particles");
    registry.add<Trail>("Trail");
    registry.add<FireEffect>("FireEffect");
    registry.add<LiquidEffect>("LiquidEffect");
}

} // namespace marvoni
