// A machine that ends each run with a batch: one copy of its product, and one more for each upgrade. Copies that find
// no room are lost.
#pragma once

#include "shift/kitchen/Maker.h"

namespace marvoni {

class BatchMaker : public Maker {
public:
    void startMaker() override;

protected:
    virtual void deliverBatch();
    /// A finished copy of a template, where the template stands.
    virtual Ref<Food> makeCopy(Ref<Food> product, int copyNumber);
    /// False when there is no room for it.
    virtual bool deliver(Ref<Food> copy);
    /// The first product of a batch has landed in its holder.
    virtual void batchLanded();
};

/// A batch maker that its scene's clips may also drive: they can hand out a batch at once, and switch its taps off and
/// on.
class AnimatedMaker : public BatchMaker {
public:
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }
    /// A batch at once, outside any run: no working time, no sounds, and the machine stays as busy or idle as it was.
    void serveCakeAuto() { deliverBatch(); }

    static void describe(Schema<AnimatedMaker>& schema);
};

/// A batch maker that is seen at work in frames of its own picture, as a cake being cut: three frames a run, and three
/// more for each upgrade.
class FrameCutMaker : public AnimatedMaker {
public:
    // The frames for each upgrade level.
    std::vector<Picture> cake1CuttAnimation;
    std::vector<Picture> cake2CuttAnimation;
    std::vector<Picture> cake3CuttAnimation;
    /// The next frame; a run carries on where the last one stopped.
    int counterOfCake = 0;

    static void describe(Schema<FrameCutMaker>& schema);

protected:
    void beginWork() override;
    void endWork() override;

private:
    Routine cut();

    RoutineHandle cuttingCoroutine;
};

} // namespace marvoni
