// Effects on the image of the same object, switched with `setEnabled`.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

/// The flickering glow of food over heat.
class FireEffect : public Component {
public:
    Colour glow = Colour::hex(0xff7a1a, 0.3f);

    static void describe(Schema<FireEffect>& schema);
};

/// The rippling shimmer of something that simmers.
class LiquidEffect : public Component {
public:
    /// How far the surface sways, in units.
    float ripple = 1.2f;

    static void describe(Schema<LiquidEffect>& schema);
};

} // namespace marvoni
