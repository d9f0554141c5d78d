/*
 * Turns surfaces into sprites on demand and owns the textures behind them. get() rasterises a new
 * key once, and upload() trims the result, then either gives it a texture of its own or copies it
 * to a shelf, a horizontal strip of a shared page. tidy() counts frames and discards sprites, so a
 * reference from get() must not be kept past tidy() or clear().
 */
#include "engine/drawing/Atlas.h"

#include <SDL.h>
#include <algorithm>
#include <climits>

namespace marvoni {
namespace {

constexpr int pageSide = 1024;
constexpr int largestPacked = 400;
/// Transparent pixels around a packed sprite, so that filtering never reaches its neighbour.
constexpr int gutter = 1;
constexpr std::size_t fewestPagesAllowed = 6;
constexpr int framesKeptUnseen = 120;

// The pitch is in bytes and a pixel takes four of them. This holds only for the 32-bit format that
// get() converts to.
std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

std::uint32_t alphaAt(const SDL_Surface& surface, int x, int y) {
    return pixelAt(surface, x, y) >> 24;
}

// Scans each row inwards from both ends. A blank row leaves first beyond last and is skipped, and
// a wholly blank surface gives a zero rectangle, which upload() takes as nothing to draw.
SDL_Rect visiblePart(const SDL_Surface& surface) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        int first = 0;
        int last = surface.w - 1;
        while (first <= last && !alphaAt(surface, first, y))
            ++first;
        while (first <= last && !alphaAt(surface, last, y))
            --last;
        if (first > last)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return bottom < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

/// The rim may be soft where the drawing's size is no whole number of pixels.
bool isOpaque(const SDL_Surface& surface, const SDL_Rect& part) {
    for (int y = part.y + 1; y < part.y + part.h - 1; ++y)
        for (int x = part.x + 1; x < part.x + part.w - 1; ++x)
            if (alphaAt(surface, x, y) < 250)
                return false;
    // A part this small has no interior, so the loop above has tested nothing and it must count as
    // translucent.
    return part.w > 2 && part.h > 2;
}

/// The part with its gutter, which takes the colour of the nearest pixel so that filtering does not darken the edge.
std::vector<std::uint32_t> withGutter(const SDL_Surface& surface, const SDL_Rect& part) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve((part.w + 2 * gutter) * (part.h + 2 * gutter));
    for (int y = -gutter; y < part.h + gutter; ++y) {
        for (int x = -gutter; x < part.w + gutter; ++x) {
            const int nearX = std::clamp(x, 0, part.w - 1);
            const int nearY = std::clamp(y, 0, part.h - 1);
            const auto pixel = pixelAt(surface, part.x + nearX, part.y + nearY);
            // Keeps the colour and clears the alpha, which is the top byte in this format.
            pixels.push_back(nearX == x && nearY == y ? pixel : pixel & 0xffffff);
        }
    }
    return pixels;
}

Rect toRect(const SDL_Rect& rect) {
    return {{float(rect.x), float(rect.y)}, {float(rect.x + rect.w), float(rect.y + rect.h)}};
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

const Sprite& Atlas::get(std::uint64_t key, const std::function<Surface()>& rasterise) {
    const auto [entry, isNew] = sprites.try_emplace(key);
    if (isNew) {
        // A null surface still leaves its empty sprite in the map, so a picture with nothing to
        // show is not rasterised again at each call.
        Surface surface = rasterise();
        if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        if (surface)
            entry->second = upload(*surface);
    }
    // Has to follow upload(), whose assignment resets lastDrawn to 0.
    entry->second.lastDrawn = frame;
    return entry->second;
}

Sprite Atlas::upload(SDL_Surface& surface) {
    const SDL_Rect part = visiblePart(surface);
    if (part.w == 0)
        return {};
    if (std::max(part.w, part.h) > largestPacked) {
        SDL_Texture* texture = createTexture(part.w, part.h, isOpaque(surface, part));
        // Points at the first visible pixel. Passing the whole surface's pitch lets SDL step over
        // the trimmed columns without a copy.
        const auto* corner = static_cast<const char*>(surface.pixels) + part.y * surface.pitch + part.x * 4;
        SDL_UpdateTexture(texture, nullptr, corner, surface.pitch);
        return {texture, toRect(part), {{0, 0}, {1, 1}}, true};
    }

    Shelf& shelf = shelfFor(part.w + 2 * gutter, part.h + 2 * gutter);
    const SDL_Rect place{shelf.used, shelf.top, part.w + 2 * gutter, part.h + 2 * gutter};
    shelf.used += place.w;
    SDL_UpdateTexture(pages[shelf.page], &place, withGutter(surface, part).data(), place.w * 4);
    // Half of the gutter is drawn too, which gives a turned sprite a soft edge.
    const Rect inPage = toRect(place).grown(-0.5f * gutter);
    return {pages[shelf.page],
            toRect(part).grown(0.5f * gutter),
            {inPage.min * (1.0f / pageSide), inPage.max * (1.0f / pageSide)}};
}

SDL_Texture* Atlas::createTexture(int width, int height, bool opaque) const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Takes the first shelf with room whose height the sprite fills to at least two thirds, or else
// opens one below the last. A height of 20 opens a shelf of 24, which then accepts heights from 16
// to 24. The reference is good only until the next call, which may move the shelves.
Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (height <= shelf.height && height >= shelf.height * 2 / 3 && shelf.used + width <= pageSide)
            return shelf;
    const int roundedHeight = (height + 7) / 8 * 8;
    // With no shelves yet, this pretends that a page is full, so that the first one gets made.
    int top = shelves.empty() ? pageSide : shelves.back().top + shelves.back().height;
    if (top + roundedHeight > pageSide) {
        pages.push_back(createTexture(pageSide, pageSide, false));
        top = 0;
    }
    // Capping at one and a half times the height keeps low shelves tight: a height of 3 gets 4,
    // not 8.
    return shelves.emplace_back(static_cast<int>(pages.size()) - 1, top,
                                std::max(height, std::min(roundedHeight, height * 3 / 2)), 0);
}

void Atlas::tidy() {
    // The first frame after a fresh start shows how many pages this screen really needs.
    if (frame == 1)
        pagesAllowed = std::max(fewestPagesAllowed, pages.size() * 3);
    if (frame > 1 && pages.size() > pagesAllowed)
        clear();
    // Sweeps at every 120th frame. At frame 240 a large sprite last drawn at 119 goes, while one
    // drawn at 120 stays until 360 if it is not seen again.
    if (++frame % framesKeptUnseen != 0)
        return;
    // Packed sprites stay, because their texture is a page that others share and a shelf cannot
    // take room back.
    std::erase_if(sprites, [this](const auto& entry) {
        const bool isStale = entry.second.hasOwnTexture && entry.second.lastDrawn < frame - framesKeptUnseen;
        if (isStale)
            SDL_DestroyTexture(entry.second.texture);
        return isStale;
    });
}

void Atlas::clear() {
    // Many sprites point at the same page, so pages are destroyed once, from their own list.
    for (const auto& [key, sprite] : sprites)
        if (sprite.hasOwnTexture && sprite.texture)
            SDL_DestroyTexture(sprite.texture);
    for (SDL_Texture* page : pages)
        SDL_DestroyTexture(page);
    sprites.clear();
    pages.clear();
    shelves.clear();
    // Restarting the count makes tidy() measure the page allowance again after the next frame.
    frame = 0;
}

} // namespace marvoni
