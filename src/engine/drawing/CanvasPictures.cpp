#include "engine/Faults.h"
#include "engine/content/PictureSource.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Batch.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Rasterisers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace marvoni {
namespace {

constexpr float largestRaster = 4096;
const Sprite nothingYet;

float stretchOf(const Picture& picture, const Rect& box) {
    return std::max(box.size().x / picture.size().x, box.size().y / picture.size().y);
}

/// The whole pixel that a corner at `x` goes to when a picture is shown pixel on pixel. Tiles laid side by side often
/// meet at half a pixel, and the corners of two neighbours come out a rounding error apart there, on either side of
/// zero: so a half, and what lies within a little of one, always goes up, and both neighbours go to the same pixel.
float wholePixel(float x) {
    constexpr float nearlyHalf = 0.5f - 1.0f / 64;
    return std::floor(x + 1 - nearlyHalf);
}

/// The four lines that cut a length into two ends and a middle.
std::array<float, 4> cuts(float from, float to, float end) {
    return {from, from + end, to - end, to};
}

} // namespace

Canvas::Raster Canvas::rasterOf(const Picture& picture, float stretch) {
    const Vec2 size = picture.size();
    const float scale = std::min(sharpness(stretch), largestRaster / std::max(size.x, size.y));
    const int width = static_cast<int>(std::ceil(size.x * scale));
    const int height = static_cast<int>(std::ceil(size.y * scale));
    const PictureSource& source = *picture.source();
    const auto key = std::uint64_t(source.serial) << 28 | width << 14 | height;
    const Vec2 extent = size * std::min(static_cast<float>(width) / size.x, static_cast<float>(height) / size.y);
    if (isGathering && !atlas->has(key)) {
        if (std::ranges::find(wanted, key, &Wanted::key) == wanted.end())
            wanted.push_back({key, &source, width, height});
        return {nothingYet, extent};
    }
    const Sprite& sprite = atlas->get(key, [&] {
        Rasterised raster = rasterise(source, width, height);
        if (!raster.surface)
            reportFault(nullptr, source.name + ": " + raster.error);
        return std::move(raster.surface);
    });
    return {sprite, extent};
}

// The pictures go to the atlas in the order in which the frame draws them.
void Canvas::rasteriseAhead(Object& root) {
    isGathering = true;
    drawObject(root, toPixels, 1);
    isGathering = false;

    std::vector<RasterOrder> orders;
    for (const Wanted& picture : wanted)
        orders.push_back({picture.source, picture.width, picture.height});
    rasteriseAll(orders, [&](std::size_t order, Rasterised raster) {
        atlas->get(wanted[order].key, [&] {
            if (!raster.surface)
                reportFault(nullptr, wanted[order].source->name + ": " + raster.error);
            return std::move(raster.surface);
        });
    });
    wanted.clear();
}

// A slow sway would jerk from pixel to pixel, so what a clip moves is left between them. A picture with its tint around
// it is always shown pixel on pixel when its raster is its size: drawn between pixels, its rim would be filtered with
// the clear pixels beyond it, and show as a line.
bool Canvas::snapToPixels(const Raster& raster, const Rect& box) {
    const Vec2 corner = transform(box.min);
    const bool isUpright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    const Vec2 off = transform(box.max) - corner - raster.extent;
    const bool isNear = isSurrounded ? std::max(std::abs(off.x), std::abs(off.y)) < 1 : length(off) <= 1;
    if ((isPosed && !isSurrounded) || !isUpright || !isNear)
        return false;
    transform.xAxis.x = raster.extent.x / box.size().x;
    transform.yAxis.y = raster.extent.y / box.size().y;
    transform.origin = transform.origin + Vec2{wholePixel(corner.x), wholePixel(corner.y)} - transform(box.min);
    return true;
}

void Canvas::picture(const Picture& picture, const Rect& box, const Rect& part, Colour tint, float slice) {
    if (part.isEmpty() || !isOnScreen(part))
        return;
    const Vec2 size = picture.size();
    const Raster raster = rasterOf(picture, slice > 0 ? 1 : stretchOf(picture, box));
    const auto piece = [&](const Rect& source, const Rect& target) {
        const Rect shown = target.intersection(part);
        if (shown.isEmpty())
            return;
        const Vec2 ratio{source.size().x / target.size().x, source.size().y / target.size().y};
        quad(raster.sprite,
             {source.min + (shown.min - target.min) * ratio, source.min + (shown.max - target.min) * ratio}, shown,
             tint);
    };
    if (slice <= 0) {
        const Transform unsnapped = transform;
        isExact = snapToPixels(raster, box);
        piece({{}, raster.extent}, box);
        isExact = false;
        transform = unsnapped;
        return;
    }

    // The ends keep their size while there is room for them, and shrink together when there is not.
    const Vec2 ends{std::min(slice, size.x / 2 - 0.5f), std::min(slice, size.y / 2 - 0.5f)};
    const float shrink = std::min({1.0f, box.size().x / (2 * ends.x), box.size().y / (2 * ends.y)});
    const float pixelsPerUnit = raster.extent.x / size.x;
    const auto fromX = cuts(0, raster.extent.x, ends.x * pixelsPerUnit);
    const auto fromY = cuts(0, raster.extent.y, ends.y * pixelsPerUnit);
    const auto toX = cuts(box.min.x, box.max.x, ends.x * shrink);
    const auto toY = cuts(box.min.y, box.max.y, ends.y * shrink);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            piece({{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}}, {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}});
}

void Canvas::pie(const Picture& picture, const Rect& box, float share, Colour tint) {
    if (box.isEmpty() || !isOnScreen(box))
        return;
    const Raster raster = rasterOf(picture, stretchOf(picture, box));
    const Sprite& sprite = raster.sprite;
    const Vec2 middle = raster.extent * 0.5f;
    if (!sprite.texture || !sprite.pixels.contains(middle) || isGathering)
        return;

    const auto corner = [&](Vec2 pixel) {
        const Vec2 inSprite = pixel - sprite.pixels.min;
        const Vec2 uv{inSprite.x / sprite.pixels.size().x, inSprite.y / sprite.pixels.size().y};
        const Vec2 point = box.min + box.size() * Vec2{pixel.x / raster.extent.x, pixel.y / raster.extent.y};
        return Batch::Corner{transform(point), sprite.uv.min + sprite.uv.size() * uv, tint.faded(opacity)};
    };
    // Where a ray from the middle leaves the sprite.
    const auto rim = [&](float degrees) {
        const Vec2 ray{std::sin(degrees * radiansPerDegree), -std::cos(degrees * radiansPerDegree)};
        const Vec2 wall = Vec2{ray.x > 0 ? sprite.pixels.max.x : sprite.pixels.min.x,
                               ray.y > 0 ? sprite.pixels.max.y : sprite.pixels.min.y} -
                          middle;
        const auto reach = [](float distance, float speed) {
            return std::abs(distance) / std::max(std::abs(speed), 1e-6f);
        };
        return corner(middle + ray * std::min(reach(wall.x, ray.x), reach(wall.y, ray.y)));
    };
    constexpr float wedge = 15;
    for (float from = 0; from < share * 360; from += wedge)
        batch->add(sprite.texture, {corner(middle), rim(from), rim(std::min(from + wedge, share * 360))});
}

void Canvas::rippled(const Picture& picture, const Rect& box, const Rect& part, Colour tint, float ripple, float time) {
    constexpr int strips = 8;
    const bool wasPosed = std::exchange(isPosed, true);
    const Transform still = transform;
    const auto sway = [&](int line) { return ripple * std::sin(time * 5 + static_cast<float>(line) * 1.3f); };
    const float height = part.size().y / strips;
    for (int strip = 0; strip < strips && height > 0; ++strip) {
        // Each strip leans from the sway of its top to that of its bottom, so that the strips stay joined.
        const float top = part.min.y + height * static_cast<float>(strip);
        const float lean = (sway(strip + 1) - sway(strip)) / height;
        transform = still * Transform{{1, 0},
                                      {std::clamp(lean, -0.4f, 0.4f), 1},
                                      {sway(strip) - std::clamp(lean, -0.4f, 0.4f) * top, 0}};
        this->picture(picture, box, {{part.min.x, top}, {part.max.x, top + height}}, tint);
    }
    transform = still;
    isPosed = wasPosed;
}

// Pieces that only met where the picture ought to lie would leave a line of double or no shade wherever it is shifted
// onto whole pixels, so the tint is laid around the very corners that the picture was drawn with.
void Canvas::surrounded(const Picture& picture, const Rect& box, Colour tint) {
    lastQuad = transform.boundsOf(box);
    isSurrounded = true;
    this->picture(picture, box, box, tint);
    isSurrounded = false;
    if (isGathering)
        return;
    const Rect all = clip.grown(1);
    const auto within = [&](Vec2 point) {
        return Vec2{std::clamp(point.x, all.min.x, all.max.x), std::clamp(point.y, all.min.y, all.max.y)};
    };
    const Rect hole{within(lastQuad.min), within(lastQuad.max)};
    fillPixels({all.min, {all.max.x, hole.min.y}}, tint);
    fillPixels({{all.min.x, hole.max.y}, all.max}, tint);
    fillPixels({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, tint);
    fillPixels({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, tint);
}

void Canvas::stamp(const Picture& picture, const Transform& placed, Colour tint) {
    if (!picture)
        return;
    const Transform outer = std::exchange(transform, transform * placed);
    const Rect box{picture.size() * -0.5f, picture.size() * 0.5f};
    this->picture(picture, box, box, tint);
    transform = outer;
}

} // namespace marvoni
