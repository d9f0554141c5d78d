/*
 * Gathers the component's fields into one style and hands it to the canvas with the words.
 */
#include "engine/widgets/Text.h"

#include "engine/drawing/Canvas.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/NamedChoice.h"

namespace marvoni {
namespace {

// In the order of Align, because NamedChoice turns a name's index straight into the value.
constexpr const char* alignNames[] = {"left", "centre", "right"};

} // namespace

template <>
struct FieldCodec<Text::Align> : NamedChoice<Text::Align, alignNames> {};

void Text::describe(Schema<Text>& schema) {
    schema.field("text", &Text::text)
        .field("size", &Text::fontSize)
        .field("align", &Text::align)
        .field("top", &Text::top)
        .field("wrap", &Text::wrap)
        .field("outline", &Text::outline)
        .field("outlineColour", &Text::outlineColour);
}

void Text::draw(Canvas& canvas) {
    // Empty text is still drawn when it has a caret, so that an empty field in focus shows where
    // typing goes.
    if (colour.a <= 0 || (text.empty() && caret < 0))
        return;
    // The values 0, 1 and 2 of align become anchors 0, 0.5 and 1. The outline fades along with the
    // text's own colour.
    const TextStyle style{.size = fontSize,
                          .anchor = {static_cast<float>(align) / 2, top ? 0 : 0.5f},
                          .wrap = wrap,
                          .colour = colour,
                          .outline = outline,
                          .outlineColour = outlineColour.faded(colour.a),
                          .caret = caret};
    canvas.text(text, home->size ? home->localBounds() : Rect(), style);
}

} // namespace marvoni
