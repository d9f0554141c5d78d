/*
 * Draws a block of text as outlines, then fills, then a blinking caret. The font chooses a size
 * and breaks the text into lines, the anchor places each line, and each visible letter becomes a
 * quad from the atlas, rasterised when its key is first asked for. Line bounds and the caret are
 * byte offsets into UTF-8 text.
 */
#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Font.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

/// How far below the middle of a line its baseline lies, in ems: half the height of a capital.
constexpr float baselineDrop = 0.35f;
// Together with the limit on outlines, this keeps the parts of an atlas key apart: the rim stays
// below bit 8, and the pixel size shifted by 8 stays below bit 20, where the character begins.
constexpr int largestLetter = 400;
constexpr int widestOutline = 60;
/// Sets letters apart from pictures in the atlas.
constexpr std::uint64_t letterKey = std::uint64_t{1} << 63;

} // namespace

void Canvas::text(std::string_view text, const Rect& box, const TextStyle& style) {
    if (!isOnScreen(box.isEmpty() ? box.grown(style.size * static_cast<float>(text.size() + 1)) : box))
        return;
    const Font::Layout layout = font->fit(text, box.size(), style.size, style.wrap);
    const float size = layout.size;
    // Three lines at size 20 are (2 * 1.2 + 1) * 20 = 68 high. The font returns at least one line
    // even for empty text, so the subtraction cannot wrap.
    const float height = (static_cast<float>(layout.lines.size() - 1) * Font::lineHeight + 1) * size;
    const auto penOf = [&](std::size_t line) {
        // The anchor shares out the room left over: 0 is left or top, 0.5 the middle, 1 right or
        // bottom. Each line uses its own width, so lines are aligned one by one.
        const Vec2 corner = box.min + (box.size() - Vec2{layout.lines[line].width * size, height}) * style.anchor;
        return corner + Vec2{0, (static_cast<float>(line) * Font::lineHeight + 0.5f + baselineDrop) * size};
    };
    const auto drawLines = [&](float outline, Colour colour) {
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            const auto [start, end, width] = layout.lines[line];
            letters(text.substr(start, end - start), penOf(line), size, outline, colour);
        }
    };
    // An outline shrinks with its text: 4 at size 40 becomes 2 at size 20. All outlines go down
    // before the fills, or a letter's rim would cover its neighbour.
    if (style.outline > 0)
        drawLines(style.outline * size / style.size, style.outlineColour);
    drawLines(0, style.colour);

    if (style.caret < 0 || std::fmod(realTime(), 1.0) > 0.6)
        return;
    const auto caret = std::min(static_cast<std::size_t>(style.caret), text.size());
    // The last line ends at the text's end and the caret is held to that, so a line is always
    // found.
    const auto line = std::ranges::find_if(layout.lines, [&](const Font::Line& each) { return caret <= each.end; });
    Vec2 pen = penOf(line - layout.lines.begin());
    for (auto index = line->start; index < caret; index = utf8::next(text, index))
        pen.x += font->letter(utf8::characterAt(text, index)).advance * size;
    fill({pen - Vec2{0, 0.85f * size}, pen + Vec2{2, 0.15f * size}}, style.colour);
}

void Canvas::letters(std::string_view line, Vec2 pen, float size, float outline, Colour colour) {
    const int pixels = std::clamp(static_cast<int>(std::lround(size * sharpness(1))), 4, largestLetter);
    const float unitsPerPixel = size / static_cast<float>(pixels);
    const int rim =
        outline > 0 ? std::clamp(static_cast<int>(std::lround(outline / unitsPerPixel)), 1, widestOutline) : 0;
    const float ascent = std::ceil(font->ascent() * static_cast<float>(pixels));

    // Upright text sits on a whole row of pixels, which keeps it crisp.
    if (transform.xAxis.y == 0 && transform.yAxis.y > 0) {
        const float row = transform(pen).y;
        // The shift is found in pixels and divided back into local units: row 10.4 at a scale of 2
        // moves the pen by -0.2.
        pen.y += (std::round(row) - row) / transform.yAxis.y;
    }
    for (std::size_t index = 0; index < line.size(); index = utf8::next(line, index)) {
        const char32_t character = utf8::characterAt(line, index);
        const Font::Letter letter = font->letter(character);
        if (character > U' ') {
            const auto key = letterKey | std::uint64_t{character} << 20 | pixels << 8 | rim;
            const Sprite& sprite = atlas->get(key, [&] { return font->rasterise(character, pixels, rim); });
            const Vec2 penInSprite{std::ceil(letter.overhang * static_cast<float>(pixels)) + static_cast<float>(rim),
                                   ascent + static_cast<float>(rim)};
            quad(sprite, sprite.pixels,
                 {pen + (sprite.pixels.min - penInSprite) * unitsPerPixel,
                  pen + (sprite.pixels.max - penInSprite) * unitsPerPixel},
                 colour);
        }
        // Advancing by the asked size, not the rounded pixel size, keeps the line as wide as it
        // was measured.
        pen.x += letter.advance * size;
    }
}

} // namespace marvoni
