// The machine that makes vegetable cups: its handle goes down, the vegetables shake until the cups are ready, and the
// handle comes back up.
#pragma once

#include "shift/kitchen/BatchMaker.h"

namespace marvoni {

class Animator;

class VegetablePress : public AnimatedMaker {
public:
    Ref<Image> handlePress;
    /// The handle from up to down, level by level.
    std::vector<Picture> pressHandleSprite;
    Ref<Animator> vegiAnimation;

    void upgradeItem() override;
    static void describe(Schema<VegetablePress>& schema);

protected:
    void beginWork() override;
    void endWork() override;

private:
    Routine pressButton();
    Routine unPressButton();
    int handleFrames() const;
    void showHandle(int frame);

    RoutineHandle shakingCoroutine;
};

} // namespace marvoni
