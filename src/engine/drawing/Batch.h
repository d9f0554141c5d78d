// Gathers triangles that share a texture, and hands them to the renderer in one call.
#pragma once

#include "engine/Geometry.h"

#include <SDL_render.h>
#include <initializer_list>
#include <vector>

namespace marvoni {

class Batch {
public:
    struct Corner {
        Vec2 pixel;
        Vec2 uv;
        Colour colour;
    };

    explicit Batch(SDL_Renderer* renderer) : renderer(renderer) {}

    /// A convex shape; without a texture, in plain colour.
    void add(SDL_Texture* shapeTexture, std::initializer_list<Corner> corners);
    /// Smoothing is wasted on a backdrop that lies pixel on pixel, and it is most of what a backdrop costs.
    void setSmoothing(SDL_Texture* of, bool smooth);
    void setClip(const Rect& pixels);
    void flush();

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    bool isTranslucent = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace marvoni
