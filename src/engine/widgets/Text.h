// Shows words. On an object with a size they wrap (if asked to) and shrink until they fit in it.
#pragma once

#include "engine/widgets/Graphic.h"

namespace marvoni {

class Text : public Graphic {
public:
    /// Scenes write "left", "centre" or "right". Without a size, that end of the text lies at the object's position.
    enum class Align { left, centre, right };

    static constexpr Colour ink = Colour::hex(0x4a2a1c);

    Text() { colour = ink; }

    std::string text;
    float fontSize = 24;
    Align align = Align::centre;
    /// Starts at the top of the box, not in its middle.
    bool top = false;
    bool wrap = false;
    float outline = 0;
    Colour outlineColour = ink;
    /// The byte before which a text field's caret stands, or -1.
    int caret = -1;

    void setNumber(int number) { text = std::to_string(number); }

    void draw(Canvas& canvas) override;
    static void describe(Schema<Text>& schema);
};

} // namespace marvoni
