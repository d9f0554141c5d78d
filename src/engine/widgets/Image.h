// Shows a picture, and is what taps land on.
#pragma once

#include "engine/widgets/Graphic.h"

namespace marvoni {

class Image : public Graphic {
public:
    /// The way a partly filled image grows. Scenes write "right", "left", "up", "down" or "clockwise".
    enum class Fill { right, left, up, down, clockwise };

    /// Drawn at its native size, or stretched over the object's `size` when it has one.
    Picture picture;
    /// Unless the scene says, an image takes taps exactly when its own object has a tap handler.
    bool takesTaps = false;
    /// How far beyond its box a tap still counts; negative to count less.
    float tapMargin = 0;
    Fill fill = Fill::right;
    float fillAmount = 1;
    /// Nine-slice: this much of each edge keeps its size when the picture is stretched.
    float slice = 0;
    /// Keeps the picture's proportions inside the object's size.
    bool fit = false;
    /// Fills the object's size with the colour while there is no picture.
    bool solid = false;
    /// The colour also covers everything else that is shown, meeting the picture's edges without a seam.
    bool surround = false;

    /// Forgets the object's size, so that this and later pictures have their own.
    void setNativeSize();
    void setPictureAtNativeSize(const Picture& newPicture);

    void draw(Canvas& canvas) override;
    static void describe(Schema<Image>& schema);
};

} // namespace marvoni
