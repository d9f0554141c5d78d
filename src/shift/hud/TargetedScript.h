// The bar that shows how far the main target has come, with the side target's icon beside it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Text;

class TargetedScript : public Component {
public:
    Ref<Text> targetTotalText;
    Ref<Text> targetCurrentText;
    Ref<Image> targetedIcon;
    Ref<Image> sideTargetImage;
    /// By main target.
    std::vector<Picture> targetIconSprite;
    /// By side target; the first is never shown.
    std::vector<Picture> sideTargetSprites;
    Ref<Image> fillBar;
    int iconNumberActive = 0;
    int totalTargetSet = 0;
    int targetCurrent = 0;

    void setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget);
    /// `amount` is the whole progress so far.
    void addToTarget(int amount);

    static void describe(Schema<TargetedScript>& schema);
};

} // namespace marvoni
