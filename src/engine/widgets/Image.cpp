/*
 * Draws a picture, or a plain box if there is none, as far as it is filled and with the effects on
 * the same object. `draw` first works out the box, then the part of it that `fillAmount` leaves,
 * and then picks one way of drawing; a fire effect adds a second pass on top. The pose and size
 * come from the object, the tint from Graphic.
 */
#include "engine/widgets/Image.h"

#include "engine/Stage.h"
#include "engine/drawing/Canvas.h"
#include "engine/effects/ImageEffects.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/NamedChoice.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

constexpr const char* fillNames[] = {"right", "left", "up", "down", "clockwise"};

Rect filledPart(Rect box, Image::Fill fill, float amount) {
    // The part to cut off, taken from the side opposite to where the fill starts. A box 100 wide
    // at amount 0.3, filled to the right, loses 70 at its right edge. A clockwise fill keeps the
    // whole box, as the pie does the cutting.
    const Vec2 missing = box.size() * (1 - amount);
    if (fill == Image::Fill::right)
        box.max.x -= missing.x;
    else if (fill == Image::Fill::left)
        box.min.x += missing.x;
    else if (fill == Image::Fill::up)
        box.min.y += missing.y;
    else if (fill == Image::Fill::down)
        box.max.y -= missing.y;
    return box;
}

Rect fitted(const Rect& box, Vec2 size) {
    // The smaller ratio makes the whole picture fit without distortion: 50 by 50 in a box of 200
    // by 100 gets the factor 2, so 100 by 100 in the centre.
    const Vec2 half = size * (0.5f * std::min(box.size().x / size.x, box.size().y / size.y));
    return {box.centre() - half, box.centre() + half};
}

template <class Effect>
const Effect* runningEffect(const Image& image) {
    // An object with a single component has only the image itself, so the lookup is spared. An
    // effect that is switched off counts as none.
    const Effect* effect = image.object()->componentList().size() > 1 ? image.get<Effect>().get() : nullptr;
    return effect && effect->isEnabled() ? effect : nullptr;
}

} // namespace

template <>
struct FieldCodec<Image::Fill> : NamedChoice<Image::Fill, fillNames> {};

void Image::describe(Schema<Image>& schema) {
    schema.field("picture", &Image::picture)
        .field("taps", &Image::takesTaps)
        .field("tapMargin", &Image::tapMargin)
        .field("fill", &Image::fill)
        .field("fillAmount", &Image::fillAmount)
        .field("slice", &Image::slice)
        .field("fit", &Image::fit)
        .field("solid", &Image::solid)
        .field("surround", &Image::surround);
}

void Image::setNativeSize() {
    // Native size is the absence of a size of its own; no measurements are copied from the
    // picture.
    home->size.reset();
}

void Image::setPictureAtNativeSize(const Picture& newPicture) {
    picture = newPicture;
    setNativeSize();
}

void Image::draw(Canvas& canvas) {
    // An animated amount may overshoot 1 and would otherwise stretch the part beyond the box.
    const float amount = std::min(fillAmount, 1.0f);
    if (colour.a <= 0 || amount <= 0)
        return;
    // The picture is tested too, because fitting divides by its size.
    const Rect box = fit && picture ? fitted(home->localBounds(), picture.size()) : home->localBounds();
    const Rect part = filledPart(box, fill, amount);
    if (!picture) {
        // Without a picture only a solid image shows, and neither effects nor a clockwise fill
        // apply to it.
        if (solid)
            canvas.fill(part, colour);
        return;
    }

    // Each object flickers and sways in its own time.
    const auto time = static_cast<float>(std::fmod(gameTime() + handle().slot, 3600));
    const auto* liquid = runningEffect<LiquidEffect>(*this);
    // The order decides when several settings meet: an unfinished clockwise fill goes before
    // `surround`, and that before the ripple. Neither of the first two takes `part`, so a
    // surrounded picture ignores a straight fill. A full clockwise image needs no pie and is drawn
    // like any other.
    if (fill == Fill::clockwise && amount < 1)
        canvas.pie(picture, box, amount, colour);
    else if (surround)
        canvas.surrounded(picture, box, colour);
    else if (liquid)
        canvas.rippled(picture, box, part, colour, liquid->ripple, time);
    else
        canvas.picture(picture, box, part, colour, slice);

    if (const auto* fire = runningEffect<FireEffect>(*this)) {
        // The two waves swing at different speeds around 0.6 and stay between 0.2 and 1, so the
        // glow never goes out. Multiplying by the image's alpha below makes it fade with the
        // picture.
        const float flicker = 0.6f + 0.25f * std::sin(time * 7) + 0.15f * std::sin(time * 17);
        canvas.picture(picture, box, part, fire->glow.faded(flicker * colour.a));
    }
}

} // namespace marvoni
