// The walk over the objects. What components draw with is in CanvasPictures.cpp and CanvasText.cpp.
#include "engine/drawing/Canvas.h"

#include "engine/Faults.h"
#include "engine/World.h"
#include "engine/drawing/Batch.h"
#include "engine/drawing/Font.h"
#include "engine/scenes/Scenes.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marvoni {
namespace {

// Visits parents before children, and an inactive object hides everything below it.
template <class Visit>
void forEachShown(Object& object, const Visit& visit) {
    if (!object.isActive())
        return;
    visit(object);
    for (Object* child : object.childList())
        forEachShown(*child, visit);
}

// Takes two walks, so that a pose which a component sets on another object is not wiped when the
// walk reaches that object.
void workOutPoses(Object& root) {
    forEachShown(root, [](Object& object) { object.pose = {}; });
    forEachShown(root, [](Object& object) {
        for (Component* component : object.componentList())
            if (component->isEnabled())
                guarded(component, [&] { component->prepareToDraw(); });
    });
}

} // namespace

Canvas::Canvas(SDL_Renderer* renderer, std::string fontFile)
    : renderer(renderer), atlas(std::make_unique<Atlas>(renderer)), font(std::make_unique<Font>(std::move(fontFile))),
      batch(std::make_unique<Batch>(renderer)) {
    // May clear the atlas, so it has to wait until the atlas exists.
    fitToOutput();
}

// Defined here because the header only declares Atlas, Batch and Font, and unique_ptr needs the
// full types to delete them.
Canvas::~Canvas() = default;

void Canvas::forgetTextures() {
    atlas->clear();
}

void Canvas::fitToOutput() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // The lower limits keep the scale above zero when the output has no size.
    const Vec2 output{static_cast<float>(std::max(width, 16)), static_cast<float>(std::max(height, 9))};
    const float scale = std::min(output.x / screenSize.x, output.y / screenSize.y);
    // The screen takes whole pixels each way, stretched by less than one, so that no row or column at its edge is
    // left partly covered: where it falls short of the window by less than a pixel it fills it, and otherwise the bars
    // beside it are whole too.
    const auto pixels = [&](float units, float room) {
        const float wanted = units * scale;
        // Were the screen 1600 by 900 units, an output of 1366 by 768 would give a scale of 0.8533
        // and a wanted width of 1365.33. That falls short by 0.67, so the full 1366 is used.
        return room - wanted < 1 ? room : std::round(wanted);
    };
    const Vec2 picture{pixels(screenSize.x, output.x), pixels(screenSize.y, output.y)};
    const Vec2 stretch{picture.x / screenSize.x, picture.y / screenSize.y};
    // Rasters are made for one stretch and are useless at another. A change of margin alone keeps
    // them.
    if (stretch != Vec2{toPixels.xAxis.x, toPixels.yAxis.y})
        atlas->clear();
    const Vec2 margin = (output - picture) * 0.5f;
    toPixels = Transform::of({std::floor(margin.x), std::floor(margin.y)}, stretch, 0);
}

void Canvas::drawFrame() {
    fitToOutput();
    // exchange() stores the new count and returns the old. As scenesSeen starts at -1, the first
    // frame normally clears too.
    if (std::exchange(scenesSeen, world().scenes->changes()) != world().scenes->changes())
        atlas->clear();
    // Runs before anything is drawn, so no texture is destroyed while the batch still has
    // triangles that use it.
    atlas->tidy();

    SDL_RenderSetClipRect(renderer, nullptr);
    // Governs shapes without a texture, for which Batch sets no blend mode, so faded fills rely on
    // it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0x2b, 0x18, 0x10, 0xff);
    SDL_RenderClear(renderer);
    clip = toPixels.boundsOf({{}, screenSize});
    batch->setClip(clip);

    // Must precede both walks below, as drawObject() reads the poses.
    workOutPoses(*stageRoot());
    // After a scene change every picture is new, and rasterising them one after another is most of the change.
    if (atlas->isEmpty())
        rasteriseAhead(*stageRoot());
    drawObject(*stageRoot(), toPixels, 1);
    batch->flush();
}

// Draws an object's components, then its children on top of them. Opacity multiplies down the
// tree, 0.5 within 0.5 giving 0.25, and at zero the whole branch is skipped. The clip and isPosed
// are put back before returning, so siblings do not affect each other.
void Canvas::drawObject(Object& object, const Transform& parent, float parentOpacity) {
    const Pose& pose = object.pose;
    const float ownOpacity = parentOpacity * object.opacity * pose.opacity;
    if (!object.isActive() || ownOpacity <= 0)
        return;
    const Transform own = parent * Transform::of(object.localPosition() + pose.offset, object.scale() * pose.scale,
                                                 object.rotation() + pose.rotation);
    // The drawing methods read these members. Children overwrite them, which is why the recursion
    // below passes the local values instead.
    transform = own;
    opacity = ownOpacity;
    const bool wasPosed = isPosed;
    // Stays set for all descendants, since they move along. Only an offset counts, not a posed
    // scale or rotation.
    isPosed |= pose.offset != Vec2();

    bool clips = false;
    for (Component* component : object.componentList()) {
        if (!component->isEnabled())
            continue;
        guarded(component, [&] { component->draw(*this); });
        // Matches ScrollView exactly, so a class derived from it would not clip. A disabled one
        // does not clip either.
        clips |= typeid(*component) == typeid(ScrollView);
    }

    const Rect outerClip = clip;
    // Set after the components have drawn, so it cuts only the children. The intersection means
    // that a nested view can narrow the outer clip but never widen it.
    if (clips)
        batch->setClip(clip = clip.intersection(own.boundsOf(object.localBounds())));
    if (!clip.isEmpty())
        for (Object* child : object.childList())
            drawObject(*child, own, ownOpacity);
    if (clips)
        batch->setClip(clip = outerClip);
    isPosed = wasPosed;
}

// Tests the upright bounds of the box, so a turned one may pass although only an empty corner of
// its bounds is in view.
bool Canvas::isOnScreen(const Rect& box) const {
    return !transform.boundsOf(box).intersection(clip).isEmpty();
}

// A few fixed steps, so that something that pulses or grows is not rasterised anew in every frame.
float Canvas::sharpness(float stretch) const {
    // The larger way, so that a raster is never smaller than the pixels it covers.
    const float screenScale = std::max(toPixels.xAxis.x, toPixels.yAxis.y);
    // Dividing by the screen's scale makes the steps independent of the window size. An object
    // shown at 0.6 takes the step 0.75, while one at 1.2 still shares the step 1 and is slightly
    // magnified.
    const float needed = stretch * std::max(length(transform.xAxis), length(transform.yAxis)) / screenScale;
    constexpr struct {
        float upTo, step;
    } steps[] = {{0.28f, 0.25f}, {0.56f, 0.5f}, {0.78f, 0.75f}, {1.25f, 1}, {1.7f, 1.5f}, {2.3f, 2}, {3.3f, 3}};
    for (const auto [upTo, step] : steps)
        if (needed <= upTo)
            return step * screenScale;
    // Anything above 3.3 shares this last step, which bounds the size of a raster.
    return 4 * screenScale;
}

// The source may reach beyond the trimmed sprite, so only their overlap is drawn. Each corner is
// mapped twice: from source to target for its position, and from the sprite's pixels to uv for its
// texture. With a source of 0 to 100, a target of 0 to 50 and sprite pixels 20 to 60, the quad
// spans 10 to 30. An early return leaves lastQuad as it was.
void Canvas::quad(const Sprite& sprite, const Rect& source, const Rect& target, Colour tint) {
    const Rect shown = source.intersection(sprite.pixels);
    if (!sprite.texture || shown.isEmpty() || isGathering)
        return;
    const auto carried = [&](Vec2 pixel, const Rect& from, const Rect& to) {
        const Vec2 offset = pixel - from.min;
        return to.min + to.size() * Vec2{offset.x / from.size().x, offset.y / from.size().y};
    };
    const auto corner = [&](float x, float y) {
        return Batch::Corner{transform(carried({x, y}, source, target)), carried({x, y}, sprite.pixels, sprite.uv),
                             tint.faded(opacity)};
    };
    // A shared page is left alone, since changing its mode would affect every sprite packed there.
    if (sprite.hasOwnTexture)
        batch->setSmoothing(sprite.texture, !isExact);
    const Batch::Corner first = corner(shown.min.x, shown.min.y);
    const Batch::Corner third = corner(shown.max.x, shown.max.y);
    batch->add(sprite.texture, {first, corner(shown.max.x, shown.min.y), third, corner(shown.min.x, shown.max.y)});
    // Sorts the two opposite corners, because a negative scale can swap them.
    lastQuad = {{std::min(first.pixel.x, third.pixel.x), std::min(first.pixel.y, third.pixel.y)},
                {std::max(first.pixel.x, third.pixel.x), std::max(first.pixel.y, third.pixel.y)}};
}

void Canvas::fill(const Rect& box, Colour colour) {
    if (isGathering)
        return;
    const auto corner = [&](float x, float y) { return Batch::Corner{transform({x, y}), {}, colour.faded(opacity)}; };
    batch->add(nullptr, {corner(box.min.x, box.min.y), corner(box.max.x, box.min.y), corner(box.max.x, box.max.y),
                         corner(box.min.x, box.max.y)});
}

// Takes output pixels as they are, without the object's transform, though its opacity still
// applies.
void Canvas::fillPixels(const Rect& pixels, Colour colour) {
    if (pixels.isEmpty())
        return;
    const auto corner = [&](float x, float y) { return Batch::Corner{{x, y}, {}, colour.faded(opacity)}; };
    batch->add(nullptr, {corner(pixels.min.x, pixels.min.y), corner(pixels.max.x, pixels.min.y),
                         corner(pixels.max.x, pixels.max.y), corner(pixels.min.x, pixels.max.y)});
}

void Canvas::ribbon(const std::vector<RibbonPoint>& points) {
    if (isGathering)
        return;
    const auto edge = [&](std::size_t index, float side) {
        // The direction at a point runs from its previous neighbour to its next. An end point
        // stands in for the neighbour it lacks.
        const Vec2 along = points[std::min(index + 1, points.size() - 1)].point - points[index ? index - 1 : 0].point;
        // Turns that direction a quarter and scales it to half the width: (6, 8) with a width of 4
        // gives (-1.6, 1.2), which is 2 long. The lower limit avoids dividing by zero where points
        // coincide.
        const Vec2 across = Vec2{-along.y, along.x} * (side * points[index].width / 2 / std::max(length(along), 0.01f));
        return Batch::Corner{toPixels(points[index].point + across), {}, points[index].colour.faded(opacity)};
    };
    // Neighbouring quads share an edge, so the strip has no gaps. Fewer than two points draw
    // nothing, and edge() is never called on an empty list, where size() - 1 would wrap.
    for (std::size_t index = 1; index < points.size(); ++index)
        batch->add(nullptr, {edge(index - 1, 1), edge(index, 1), edge(index, -1), edge(index - 1, -1)});
}

} // namespace marvoni
