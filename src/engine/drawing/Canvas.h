// Draws the game, letterboxed, with an SDL renderer. Components draw on it in their own object's space.
#pragma once

#include "engine/content/Picture.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct SDL_Renderer;

namespace marvoni {

class Atlas;
class Batch;
class Font;
class Object;
struct PictureSource;
struct Sprite;

struct TextStyle {
    float size;
    /// Where in the box the text sits: (0, 0) top left, (0.5, 0.5) in the middle.
    Vec2 anchor;
    bool wrap;
    Colour colour;
    float outline;
    Colour outlineColour;
    int caret;
};

struct RibbonPoint {
    Vec2 point;
    float width;
    Colour colour;
};

class Canvas {
public:
    Canvas(SDL_Renderer* renderer, std::string fontFile);
    ~Canvas();

    /// One frame of the running world. Presenting it is the caller's job.
    void drawFrame();
    /// A pixel of the output in screen units.
    Vec2 toScreen(Vec2 pixel) const { return toPixels.inverse()(pixel); }
    /// After the graphics card has lost them.
    void forgetTextures();

    /// The picture stretched over `box`, but only what lies within `part`.
    void picture(const Picture& picture, const Rect& box, const Rect& part, Colour tint, float slice = 0);
    /// A share of it, clockwise from the top.
    void pie(const Picture& picture, const Rect& box, float share, Colour tint);
    void rippled(const Picture& picture, const Rect& box, const Rect& part, Colour tint, float ripple, float time);
    /// An upright picture, and its tint over all the rest that is shown. The tint meets the picture where it really
    /// lies, after any shift onto whole pixels, so that no line shows between them.
    void surrounded(const Picture& picture, const Rect& box, Colour tint);
    /// At its native size around the origin of `placed`.
    void stamp(const Picture& picture, const Transform& placed, Colour tint);
    void fill(const Rect& box, Colour colour);
    void text(std::string_view text, const Rect& box, const TextStyle& style);
    /// Its points are on the screen, not in the object's space.
    void ribbon(const std::vector<RibbonPoint>& points);

private:
    /// A sprite, and how many of its pixels the whole picture measures.
    struct Raster {
        const Sprite& sprite;
        Vec2 extent;
    };

    /// A picture that the frame shows and the atlas does not hold yet.
    struct Wanted {
        std::uint64_t key;
        const PictureSource* source;
        int width;
        int height;
    };

    void fitToOutput();
    /// Walks the frame without drawing it, to rasterise the pictures that it lacks side by side.
    void rasteriseAhead(Object& root);
    void drawObject(Object& object, const Transform& parent, float parentOpacity);
    bool isOnScreen(const Rect& box) const;
    /// How many pixels one unit of the present object gets when it is rasterised.
    float sharpness(float stretch) const;
    /// Shifts the transform by less than a pixel, where that lets the raster be shown pixel on pixel.
    bool snapToPixels(const Raster& raster, const Rect& box);
    Raster rasterOf(const Picture& picture, float stretch);
    /// Draws `source`, in the sprite's pixels, over `target`.
    void quad(const Sprite& sprite, const Rect& source, const Rect& target, Colour tint);
    void letters(std::string_view line, Vec2 pen, float size, float outline, Colour colour);
    void fillPixels(const Rect& pixels, Colour colour);

    SDL_Renderer* renderer;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<Font> font;
    std::unique_ptr<Batch> batch;
    int scenesSeen = -1;
    Transform toPixels;
    /// From the present object's space to pixels.
    Transform transform;
    float opacity = 1;
    /// A clip is moving the present object or one above it.
    bool isPosed = false;
    /// What is being drawn lies pixel on pixel.
    bool isExact = false;
    /// What is being drawn has its tint around it.
    bool isSurrounded = false;
    /// In the walk of `rasteriseAhead`, which only notes what is wanted.
    bool isGathering = false;
    std::vector<Wanted> wanted;
    Rect clip;
    /// The pixels that the last quad covers.
    Rect lastQuad;
};

} // namespace marvoni
