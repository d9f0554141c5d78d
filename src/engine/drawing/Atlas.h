// Keeps rasterised pictures and letters on the graphics card: small ones trimmed and packed into shared pages, so that
// they can be drawn in one batch, and large ones in textures of their own.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace marvoni {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Sprite {
    /// Null when there is nothing to draw.
    SDL_Texture* texture = nullptr;
    /// What is left of the surface after trimming, in its pixels.
    Rect pixels;
    /// Where that lies in the texture, from 0 to 1.
    Rect uv;
    bool hasOwnTexture = false;
    int lastDrawn = 0;
};

class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}
    ~Atlas() { clear(); }
    Atlas(const Atlas&) = delete;

    /// `rasterise` is called only when the key is new.
    const Sprite& get(std::uint64_t key, const std::function<Surface()>& rasterise);
    bool has(std::uint64_t key) const { return sprites.contains(key); }
    /// After a fresh start, when every picture of the screen is still to be rasterised.
    bool isEmpty() const { return sprites.empty(); }
    /// Between frames: lets go of large pictures that have scrolled away, and starts afresh when the pages pile up.
    void tidy();
    void clear();

private:
    struct Shelf {
        int page;
        int top;
        int height;
        int used;
    };

    Sprite upload(SDL_Surface& surface);
    SDL_Texture* createTexture(int width, int height, bool opaque) const;
    Shelf& shelfFor(int width, int height);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Sprite> sprites;
    std::vector<SDL_Texture*> pages;
    std::vector<Shelf> shelves;
    int frame = 0;
    std::size_t pagesAllowed = 0;
};

} // namespace marvoni
