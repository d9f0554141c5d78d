// What images and texts share: a colour that can be faded.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Graphic : public Component {
public:
    /// An image's tint, a text's ink.
    Colour colour;

    float alpha() const { return colour.a; }
    void setAlpha(float alpha) { colour.a = alpha; }

    static void describe(Schema<Graphic>& schema);
};

} // namespace marvoni
