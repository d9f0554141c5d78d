// Steam, smoke, sparkles and coins. They begin whenever the object is shown, and cost nothing unless they are drawn.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

/// A range is written [from, to]; each particle picks its own value in it.
class Particles : public Component {
public:
    std::vector<Picture> pictures;
    /// How many there are at a time.
    int count = 10;
    /// A steady stream, or else one burst.
    bool loop = false;
    float seconds = 1;
    /// The box, around the object, in which they are born.
    Vec2 area;
    /// Degrees clockwise from straight up.
    Vec2 direction{0, 360};
    Vec2 speed{40, 90};
    float gravity = 0;
    /// Degrees a second.
    Vec2 spin;
    /// The scale at birth and at death.
    Vec2 growth{1, 1};
    Colour colour;
    bool realTime = false;

    /// From the beginning.
    void play();
    void stop() { isStopped = true; }

    void onEnable() override { play(); }
    void draw(Canvas& canvas) override;
    static void describe(Schema<Particles>& schema);

private:
    double startedAt = 0;
    bool isStopped = false;
};

} // namespace marvoni
