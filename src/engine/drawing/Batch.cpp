/*
 * Holds back triangles until something they depend on is about to change: the texture, its
 * smoothing or the clip. All that is pending belongs to one texture, so the caller must flush()
 * once more at the end of a frame.
 */
#include "engine/drawing/Batch.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

Uint8 toByte(float part) {
    // The added half rounds to the nearest: 0.5 becomes 128.
    return static_cast<Uint8>(std::clamp(part, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

void Batch::add(SDL_Texture* shapeTexture, std::initializer_list<Corner> corners) {
    // flush() draws with the stored texture, so it must run before that is replaced.
    if (shapeTexture != texture)
        flush();
    texture = shapeTexture;
    const int first = static_cast<int>(vertices.size());
    for (const auto& [pixel, uv, colour] : corners) {
        vertices.push_back({{pixel.x, pixel.y},
                            {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)},
                            {uv.x, uv.y}});
        isTranslucent |= colour.a < 1;
    }
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, which covers the shape
    // only if it is convex.
    for (int corner = first + 2; corner < static_cast<int>(vertices.size()); ++corner)
        indices.insert(indices.end(), {first, corner - 1, corner});
}

void Batch::setSmoothing(SDL_Texture* of, bool smooth) {
    const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode present = wanted;
    SDL_GetTextureScaleMode(of, &present);
    if (present == wanted)
        return;
    flush();
    // SDL queues draw calls as well, and those already handed over must run before the mode
    // changes.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(of, wanted);
}

void Batch::setClip(const Rect& pixels) {
    flush();
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges, not the width, so that adjoining clips meet: 0.6 to 10.4 becomes 1 to 10,
    // nine wide.
    const SDL_Rect clip{whole(pixels.min.x), whole(pixels.min.y), whole(pixels.max.x) - whole(pixels.min.x),
                        whole(pixels.max.y) - whole(pixels.min.y)};
    SDL_RenderSetClipRect(renderer, &clip);
}

void Batch::flush() {
    if (vertices.empty())
        return;
    // A backdrop is drawn without blending, except while it fades.
    SDL_BlendMode usual = SDL_BLENDMODE_BLEND;
    const bool mustBlend = texture && isTranslucent && SDL_GetTextureBlendMode(texture, &usual) == 0;
    if (mustBlend)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (mustBlend)
        SDL_SetTextureBlendMode(texture, usual);
    vertices.clear();
    indices.clear();
    isTranslucent = false;
}

} // namespace marvoni
