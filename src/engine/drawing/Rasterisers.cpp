#include "engine/drawing/Rasterisers.h"

#include "engine/content/PictureSource.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fmt/core.h>
#include <regex>
#include <thread>

namespace marvoni {
namespace {

constexpr unsigned mostHelpers = 8;
/// Only backdrops are cut: a smaller picture is not worth it, and where bands meet its edges may differ by a shade.
constexpr int smallestCut = 600'000;
constexpr int fewestRowsInBand = 96;

/// Rows `top` to `bottom` of one picture, or the whole of it when the band is empty.
struct Band {
    std::size_t order;
    int top = 0;
    int bottom = 0;
};

Rasterised rasteriseText(std::string_view svg, int width, int height) {
    SDL_RWops* file = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface surface(IMG_LoadSizedSVG_RW(file, width, height));
    SDL_RWclose(file);
    std::string error = surface ? "" : IMG_GetError();
    return {std::move(surface), std::move(error)};
}

/// How the rasteriser scales a drawing to fit the size asked for, and the size that this gives.
float scaleOf(const Drawing& drawing, int width, int height) {
    return std::min(static_cast<float>(width) / drawing.width, static_cast<float>(height) / drawing.height);
}

int rowsOf(const Drawing& drawing, int width, int height) {
    return static_cast<int>(std::ceil(drawing.height * scaleOf(drawing, width, height)));
}

/// The drawing with its root cut down to the rows from `top` to `bottom`; empty when the root is not plain enough.
std::string bandOf(const Drawing& drawing, float scale, int top, int bottom) {
    const std::string& svg = drawing.svg;
    const auto open = svg.find("<svg");
    const auto close = svg.find('>', open);
    if (open == std::string::npos || close == std::string::npos)
        return {};
    std::string root = svg.substr(open, close - open);
    static const std::regex size(R"re(\s(width|height)="[0-9.]+(px)?")re");
    static const std::regex box(
        R"re(\sviewBox="\s*([-0-9.eE]+)[\s,]+([-0-9.eE]+)[\s,]+([-0-9.eE]+)[\s,]+([-0-9.eE]+)\s*")re");
    if (std::distance(std::sregex_iterator(root.begin(), root.end(), size), std::sregex_iterator()) != 2)
        return {};
    double view[4] = {0, 0, drawing.width, drawing.height};
    if (std::smatch found; std::regex_search(root, found, box))
        for (int part = 0; part < 4; ++part)
            view[part] = std::stod(found[part + 1]);
    else if (root.find("viewBox") != std::string::npos)
        return {};
    // Another shape of view box would be fitted into the size with margins, which a band would not repeat.
    if (std::abs(view[2] * drawing.height - view[3] * drawing.width) > 1e-4 * view[2] * drawing.height)
        return {};

    const double unitsPerRow = 1.0 / scale;
    const double viewPerUnit = view[3] / drawing.height;
    root = std::regex_replace(std::regex_replace(root, size, ""), box, "");
    root += fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}")", drawing.width, (bottom - top) * unitsPerRow,
                        view[0], view[1] + top * unitsPerRow * viewPerUnit, view[2],
                        (bottom - top) * unitsPerRow * viewPerUnit);
    return svg.substr(0, open) + root + svg.substr(close);
}

std::vector<Band> bandsOf(const std::vector<RasterOrder>& orders, unsigned helpers) {
    std::vector<Band> bands;
    for (std::size_t order = 0; order < orders.size(); ++order) {
        const auto [source, width, height] = orders[order];
        const int rows = rowsOf(source->drawing, width, height);
        const int cuts = width * rows < smallestCut ? 1 : std::clamp(rows / fewestRowsInBand, 1, int(helpers));
        if (cuts == 1) {
            bands.push_back({order});
            continue;
        }
        for (int cut = 0; cut < cuts; ++cut)
            bands.push_back({order, rows * cut / cuts, rows * (cut + 1) / cuts});
    }
    return bands;
}

Rasterised rasteriseBand(const RasterOrder& order, const Band& band) {
    if (band.bottom == 0)
        return rasterise(*order.source, order.width, order.height);
    const Drawing& drawing = order.source->drawing;
    const std::string svg = bandOf(drawing, scaleOf(drawing, order.width, order.height), band.top, band.bottom);
    return svg.empty() ? Rasterised{} : rasteriseText(svg, order.width, band.bottom - band.top);
}

/// The bands of one picture put together; null when one of them came out other than expected.
Surface joined(const RasterOrder& order, std::vector<Rasterised>& bands) {
    const int width = static_cast<int>(
        std::ceil(order.source->drawing.width * scaleOf(order.source->drawing, order.width, order.height)));
    const int rows = rowsOf(order.source->drawing, order.width, order.height);
    if (!bands.front().surface)
        return nullptr;
    const Uint32 format = bands.front().surface->format->format;
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, width, rows, 32, format));
    int top = 0;
    for (std::size_t cut = 0; cut < bands.size(); ++cut) {
        const int bottom = rows * static_cast<int>(cut + 1) / static_cast<int>(bands.size());
        const SDL_Surface* band = bands[cut].surface.get();
        if (!whole || !band || band->w != width || band->h < bottom - top || band->format->format != format)
            return nullptr;
        for (int row = top; row < bottom; ++row)
            std::memcpy(static_cast<char*>(whole->pixels) + row * whole->pitch,
                        static_cast<const char*>(band->pixels) + (row - top) * band->pitch, width * 4);
        top = bottom;
    }
    return whole;
}

} // namespace

Rasterised rasterise(const PictureSource& source, int width, int height) {
    return rasteriseText(source.drawing.svg, width, height);
}

void rasteriseAll(const std::vector<RasterOrder>& orders,
                  const std::function<void(std::size_t order, Rasterised raster)>& take) {
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, mostHelpers);
    const std::vector<Band> bands = bandsOf(orders, helpers);
    std::vector<Rasterised> rasters(bands.size());
    std::vector<std::atomic<bool>> isReady(bands.size());
    std::atomic<std::size_t> next = 0;
    // Few rasters wait at a time, so that a screen full of pictures needs little more memory than one at a time.
    std::atomic<std::size_t> taken = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < bands.size();) {
            for (std::size_t done = taken; index >= done + 2 * helpers; done = taken)
                taken.wait(done);
            rasters[index] = rasteriseBand(orders[bands[index].order], bands[index]);
            isReady[index] = true;
            isReady[index].notify_one();
        }
    };
    std::vector<std::jthread> threads;
    while (threads.size() < std::min<std::size_t>(helpers, bands.size()))
        threads.emplace_back(work);

    for (std::size_t first = 0; first < bands.size();) {
        const std::size_t order = bands[first].order;
        std::size_t end = first;
        for (; end < bands.size() && bands[end].order == order; ++end)
            isReady[end].wait(false);
        std::vector<Rasterised> pieces(std::make_move_iterator(rasters.begin() + first),
                                       std::make_move_iterator(rasters.begin() + end));
        Rasterised whole;
        if (pieces.size() == 1)
            whole = std::move(pieces.front());
        else if (Surface surface = joined(orders[order], pieces))
            whole.surface = std::move(surface);
        else
            whole = rasterise(*orders[order].source, orders[order].width, orders[order].height);
        take(order, std::move(whole));
        taken = end;
        taken.notify_all();
        first = end;
    }
}

} // namespace marvoni
