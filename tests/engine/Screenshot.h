// What the player sees: a picture of the screen, read pixel by pixel.
#pragma once

#include "engine/drawing/Atlas.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/Player.h"

#include <SDL_image.h>

#include <algorithm>

namespace marvoni {

/// Tells the colours of a screenshot's pixels apart as R, G, B, W(hite) or . (dark).
class Screenshot {
public:
    explicit Screenshot(Player& player) {
        const TemporaryDirectory directory;
        player.shot(directory / "shot.png");
        const Surface loaded(IMG_Load((directory / "shot.png").c_str()));
        pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    }

    int width() const { return pixels->w; }
    int height() const { return pixels->h; }

    char at(int x, int y) const {
        const Uint8* pixel = rgb(x, y);
        return ".RG?B??W"[(pixel[0] > 128) + 2 * (pixel[1] > 128) + 4 * (pixel[2] > 128)];
    }

    /// The box around every pixel of that colour.
    Rect extentOf(char colour) const {
        Rect box{screenSize, {}};
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x)
                if (at(x, y) == colour)
                    box = {{std::min<float>(box.min.x, x), std::min<float>(box.min.y, y)},
                           {std::max<float>(box.max.x, x), std::max<float>(box.max.y, y)}};
        return box;
    }

    int count(char colour) const {
        int found = 0;
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x)
                found += at(x, y) == colour;
        return found;
    }

    /// Of exactly the colour beside the screen.
    bool isBar(int x, int y) const {
        const Uint8* pixel = rgb(x, y);
        return pixel[0] == 0x2b && pixel[1] == 0x18 && pixel[2] == 0x10;
    }

    int barPixels() const {
        int found = 0;
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x)
                found += isBar(x, y);
        return found;
    }

    /// The columns, left to right, in which the bar shows through the screen: bar pixels in a row and a column that
    /// are not bars all along.
    std::vector<int> columnsSeenThrough() const {
        std::vector<bool> barRow(pixels->h, true);
        std::vector<bool> barColumn(pixels->w, true);
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x)
                if (!isBar(x, y))
                    barRow[y] = barColumn[x] = false;
        std::vector<int> columns;
        for (int x = 0; x < pixels->w; ++x)
            for (int y = 0; y < pixels->h; ++y)
                if (isBar(x, y) && !barRow[y] && !barColumn[x]) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    }

private:
    const Uint8* rgb(int x, int y) const {
        return static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 3;
    }

    Surface pixels;
};

} // namespace marvoni
