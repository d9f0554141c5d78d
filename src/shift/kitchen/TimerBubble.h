// The little clock over a stove or machine. Its first child fills as the time passes; its second is an icon.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class TimerBubble : public Component {
public:
    // For the bubble and its two children: the look while something cooks, then while it is about to burn.
    std::vector<Picture> counterImages;
    std::vector<Picture> counterChildImages;
    std::vector<Picture> counterChild1Images;
    /// It pops up to the first scale and settles at the second.
    float peakScale = 0.8f;
    float restScale = 0.7f;

    /// A full bubble lingers for this long, going back to the scale that it starts from.
    static constexpr float lingerTime = 0.1f;
    static constexpr float startScale = 0.7f;

    /// A machine's run: pops up, fills, and hides itself.
    void countWork(float seconds);
    /// Pops up and then fills, until it is reset.
    void countCooking(float seconds);
    /// Fills in its warning colours. The animation ends when it is full.
    Tween countBurning(float seconds);
    /// Hidden and still.
    void reset();
    Ref<Image> fillImage() const;

    static void describe(Schema<TimerBubble>& schema);

private:
    enum Look { cooking, burning };

    void showEmpty(Look look);
    Tween popUp();
};

} // namespace marvoni
