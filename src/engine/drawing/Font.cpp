/*
 * Wraps SDL_ttf with two handles on the same font bytes. One stays at a single large size, so
 * measures taken from it in ems are cached and hold at any size; the other is resized for each
 * raster. Fitting breaks the text anew at each smaller size until it fits.
 */
#include "engine/drawing/Font.h"

#include "engine/Utf8.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marvoni {
namespace {

constexpr int measuringSize = 512;
constexpr float smallestSize = 2;
/// Wrapped text shrinks this far to keep a long word whole, and then splits it instead.
constexpr float smallestForWholeWords = 14;

// SDL reads the bytes in place, so they must stay unchanged while the font is open. The 1 hands
// the stream to the font, which closes it.
TTF_Font* open(const std::string& bytes) {
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, measuringSize);
    if (!font)
        throw std::runtime_error(std::string("cannot read the font: ") + TTF_GetError());
    // Hinting would bend advances to the pixel grid, and measures in ems would no longer scale to
    // other sizes.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

} // namespace

Font::Font(std::string file) : bytes(std::move(file)) {
    TTF_Init();
    measuring = open(bytes);
    drawing = open(bytes);
    ascentInEms = static_cast<float>(TTF_FontAscent(measuring)) / measuringSize;
}

Font::~Font() {
    TTF_CloseFont(drawing);
    TTF_CloseFont(measuring);
    TTF_Quit();
}

// Control characters and letters that cannot be measured are cached with zero width. A left edge
// of -64 at the measuring size gives an overhang of 0.125 em.
const Font::Letter& Font::letter(char32_t character) {
    const auto [entry, isNew] = letters.try_emplace(character);
    int left = 0;
    int advance = 0;
    if (isNew && character >= U' ' &&
        TTF_GlyphMetrics32(measuring, character, &left, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = {static_cast<float>(advance) / measuringSize,
                         static_cast<float>(std::max(0, -left)) / measuringSize};
    return entry->second;
}

// Lines are half-open byte ranges, and the blank or newline that ends one belongs to neither side.
// Empty text gives one empty line.
std::vector<Font::Line> Font::breakLines(std::string_view text, float widthInEms, bool splitsWords) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    // The line as it would be if it ended at its last blank.
    Line toLastBlank = line;
    for (std::size_t index = 0; index < text.size(); index = utf8::next(text, index)) {
        const char32_t character = utf8::characterAt(text, index);
        if (character == U'\n') {
            lines.push_back({line.start, index, line.width});
            toLastBlank = line = {index + 1, index + 1, 0};
            continue;
        }
        if (character == U' ')
            toLastBlank = {line.start, index, line.width};
        line.width += letter(character).advance;
        if (line.width <= widthInEms || character == U' ')
            continue;
        // A blank from before this line, or at its very start, does not count, so no empty line
        // arises.
        if (toLastBlank.end > line.start) {
            lines.push_back(toLastBlank);
            const std::size_t start = toLastBlank.end + 1;
            // With letters of 0.5 em, blanks of 0.25 and a limit of 2, "ab cd" overflows at 2.25:
            // "ab" keeps 1, and "cd" goes on with 2.25 - 1 - 0.25 = 1.
            line = {start, start, line.width - toLastBlank.width - letter(U' ').advance};
        } else if (splitsWords && index > line.start) {
            // The letter that overflows starts the next line. One too wide by itself stays where
            // it is, so the loop always moves on.
            lines.push_back({line.start, index, line.width - letter(character).advance});
            line = {index, index, letter(character).advance};
        }
    }
    lines.push_back({line.start, text.size(), line.width});
    return lines;
}

Font::Layout Font::fit(std::string_view text, Vec2 box, float size, bool wrap) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    if (box.x <= 0 || box.y <= 0)
        return {breakLines(text, endless, false), size};
    // A smaller size also widens the line in ems: 200 units hold 5 ems at size 40 and about 5.2 at
    // 38.4. At the smallest size the layout is returned even if it does not fit, which ends the
    // loop.
    for (;; size *= 0.96f) {
        Layout layout{breakLines(text, wrap ? box.x / size : endless, size < smallestForWholeWords), size};
        const float width = std::ranges::max(layout.lines, {}, &Line::width).width * size;
        const float height = (static_cast<float>(layout.lines.size() - 1) * lineHeight + 1) * size;
        if ((width <= box.x && height <= box.y) || size <= smallestSize)
            return layout;
    }
}

Surface Font::rasterise(char32_t character, int pixels, int outline) {
    // The handle keeps the size and outline of the previous letter, so both are set each time.
    TTF_SetFontSize(drawing, pixels);
    TTF_SetFontOutline(drawing, outline);
    return Surface(TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}));
}

} // namespace marvoni
