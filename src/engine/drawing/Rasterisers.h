// Turns drawings into pixels: one at a time, or all that a new screen shows side by side on helper threads, with a
// large one cut into bands, so that a scene change waits for its biggest picture only a fraction of the time.
#pragma once

#include "engine/drawing/Atlas.h"

#include <functional>
#include <string>
#include <vector>

namespace marvoni {

struct PictureSource;

struct Rasterised {
    /// Null when it failed.
    Surface surface;
    std::string error;
};

struct RasterOrder {
    const PictureSource* source;
    int width;
    int height;
};

Rasterised rasterise(const PictureSource& source, int width, int height);

/// Hands each raster to `take` on the calling thread, in the order of `orders`, as soon as it is ready.
void rasteriseAll(const std::vector<RasterOrder>& orders,
                  const std::function<void(std::size_t order, Rasterised raster)>& take);

} // namespace marvoni
