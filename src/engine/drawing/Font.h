// The game's one typeface: measures letters, breaks text into lines that fit a box, and rasterises single letters.
#pragma once

#include "engine/drawing/Atlas.h"

#include <string>
#include <string_view>

struct _TTF_Font;

namespace marvoni {

class Font {
public:
    /// Measures are in ems: multiply by the size.
    struct Letter {
        float advance = 0;
        /// How far it reaches left of the pen.
        float overhang = 0;
    };
    struct Line {
        std::size_t start;
        std::size_t end;
        float width;
    };
    struct Layout {
        std::vector<Line> lines;
        float size;
    };

    static constexpr float lineHeight = 1.2f;

    /// Throws std::runtime_error when the bytes are no font.
    explicit Font(std::string file);
    ~Font();
    Font(const Font&) = delete;

    const Letter& letter(char32_t character);
    /// From the top of a rasterised letter to its baseline.
    float ascent() const { return ascentInEms; }
    /// The largest size up to `size` at which the text fits. An empty box holds anything.
    Layout fit(std::string_view text, Vec2 box, float size, bool wrap);
    /// White, with the pen `outline` pixels in from the top left corner.
    Surface rasterise(char32_t character, int pixels, int outline);

private:
    std::vector<Line> breakLines(std::string_view text, float widthInEms, bool splitsWords);

    std::string bytes;
    _TTF_Font* measuring = nullptr;
    _TTF_Font* drawing = nullptr;
    float ascentInEms = 1;
    std::unordered_map<char32_t, Letter> letters;
};

} // namespace marvoni
