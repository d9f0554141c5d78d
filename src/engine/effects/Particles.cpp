/*
 * Draws particles without storing any: each frame derives every particle from the time since play,
 * its number and a seeded random source. play only notes the start time, and draw turns that into
 * lifetimes passed, then into a birthplace, a speed and a look. As the seed repeats from frame to
 * frame, a particle keeps its traits for its whole life.
 */
#include "engine/effects/Particles.h"

#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/drawing/Canvas.h"
#include "engine/objects/Schema.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

constexpr int mostParticles = 500;

/// Quickly in, then out over the last part of its life.
float opacityAt(float life) {
    // Full from a tenth of the life to six tenths. At 0.05 it is half opaque on the way in, at 0.8
    // half on the way out.
    return std::min({1.0f, life / 0.1f, (1 - life) / 0.4f});
}

} // namespace

void Particles::describe(Schema<Particles>& schema) {
    schema.field("pictures", &Particles::pictures)
        .field("count", &Particles::count)
        .field("loop", &Particles::loop)
        .field("seconds", &Particles::seconds)
        .field("area", &Particles::area)
        .field("direction", &Particles::direction)
        .field("speed", &Particles::speed)
        .field("gravity", &Particles::gravity)
        .field("spin", &Particles::spin)
        .field("growth", &Particles::growth)
        .field("colour", &Particles::colour)
        .field("realTime", &Particles::realTime)
        .action("play", &Particles::play)
        .action("stop", &Particles::stop);
}

void Particles::play() {
    // Must use the same clock as draw. The qualifier is needed because the field realTime hides
    // the function.
    startedAt = realTime ? marvoni::realTime() : gameTime();
    isStopped = false;
}

// A particle is worked out afresh from its number and its age. It never draws on the game's own random source, so
// looking at a shift cannot change how it goes.
void Particles::draw(Canvas& canvas) {
    if (isStopped || pictures.empty() || seconds <= 0)
        return;
    const double lives = ((realTime ? marvoni::realTime() : gameTime()) - startedAt) / seconds;
    for (int number = 0; number < std::min(count, mostParticles); ++number) {
        // In a loop, births are spread over one lifetime: with a count of 10, number 3 first
        // appears after 0.3 lives. A burst has no such delay.
        const double progress = loop ? lives - static_cast<double>(number) / count : lives;
        if (progress < 0 || (!loop && progress >= 1))
            continue;
        // A progress of 2.25 is the third life, a quarter through.
        const auto generation = static_cast<std::uint64_t>(progress);
        const auto life = static_cast<float>(progress - static_cast<double>(generation));
        const float age = life * seconds;

        // Number, generation and slot start at bits 0, 16 and 40, and number stays below 500, so
        // it never reaches the generation's bits. The draws below must keep their order, or every
        // later trait changes.
        Random random((std::uint64_t{handle().slot} << 40) + (generation << 16) + number);
        const Vec2 birthplace = area * Vec2{random.between(-0.5f, 0.5f), random.between(-0.5f, 0.5f)};
        const float heading = random.between(direction.x, direction.y) * radiansPerDegree;
        // The y axis points down, so a heading of 0 gives (0, -1), straight up, and 90 gives (1,
        // 0).
        const Vec2 velocity = Vec2{std::sin(heading), -std::cos(heading)} * random.between(speed.x, speed.y);
        const float turned = random.between(spin.x, spin.y) * age;
        const float size = mix(growth.x, growth.y, life) * random.between(0.8f, 1.15f);
        const Picture& look = pictures[random.below(0, static_cast<int>(pictures.size()))];

        const Vec2 spot = birthplace + velocity * age + Vec2{0, gravity * age * age / 2};
        canvas.stamp(look, Transform::of(spot, {size, size}, turned), colour.faded(opacityAt(life)));
    }
}

} // namespace marvoni
