// A machine that works for a set time and never burns anything: a juicer, an oven, a jug. This is its state and how it
// looks at work; what comes of the work is up to its subclasses.
#pragma once

#include "core/Properties.h"
#include "core/SoundManager.h"
#include "shift/kitchen/KitchenObject.h"

namespace marvoni {

class Food;
class TimerBubble;

struct MakerRow {
    enum Start {
        onTap,
        /// When the shift starts.
        byItself,
        /// By a tap on its raw item or by whatever else feeds it; a tap on the machine does nothing.
        whenFed
    };
    enum Delivery { toHolders, toPlates };

    Key name;
    Key parent;
    Key upgradeKey;
    Property time;
    /// Its working time under instant cooking.
    int instantTime = 0;
    Start starts = onTap;
    /// When starting it by hand hides the hint.
    HintOff hintOff = HintOff::always;
    /// A tap hides the hint by that rule even while it is busy or locked and starts nothing.
    bool busyTapHidesHint = false;
    /// Sent when it is started by hand, once the hint is away.
    Hints startHints;
    /// Heard as it starts, but not under instant cooking.
    SoundEffect workSound = nullptr;
    /// Heard as it starts and as it ends, in any case.
    std::vector<SoundEffect> startSounds;
    std::vector<SoundEffect> endSounds{&SoundManager::fryingCompleteSound};
    /// The seconds between the end of the working time and the batch.
    float deliveryDelay = 0;
    Delivery delivers = toHolders;
    /// Sent once for each batch in which its first product finds room.
    Hints hints;
    /// The same, but only once that product has landed in its holder, so that what the hint asks for can be done.
    Hints landingHints;
    /// Hidden until a level unlocks it.
    bool unlockDisplay = false;
    /// On levels before this one it is not there, even when they are replayed.
    int fromLevel = 0;
    /// Starting it by hand makes no tap sound.
    bool isSilentOnTap = false;
    /// Its fills and fades stay as a run leaves them, and the next run goes on from there.
    bool keepsFinishedLook = false;
};

class Maker : public KitchenObject {
public:
    MakerRow row;
    /// The template of what it makes.
    Ref<Food> readyToServeItem;
    /// Further templates; a batch has as many of each.
    std::vector<Ref<Food>> moreProducts;
    /// Raw items on the worktop that start it.
    std::vector<Ref<Food>> rawItems;
    Ref<TimerBubble> timer;
    /// Its pictures by upgrade level.
    std::vector<Picture> upgradeImage;

    // How it looks at work. These are shown only then, or only the rest of the time...
    std::vector<Ref<Object>> whileWorking;
    std::vector<Ref<Object>> whileIdle;
    // ...and these images change over the working time, and go back afterwards unless the row keeps them.
    std::vector<Ref<Image>> fills;
    std::vector<Ref<Image>> fadesIn;
    std::vector<Ref<Image>> fadesOut;

    bool isWorking = false;
    bool isClickable = true;
    bool isLocked = false;
    bool instantMaking = false;
    int copiesToMake = 1;
    /// Its upgrade level.
    int unlockNumber = 0;
    int timeToMake = 0;

    virtual void startMaker() {}
    /// The player asks for a run, which is ignored while one is going.
    void startByHand();
    virtual void upgradeItem();
    virtual void autoServePowerUpisActive();

    void onStart() override;
    void onTap() override;
    static void describe(Schema<Maker>& schema);

protected:
    virtual void setTime();
    /// Sets the time, and starts the sounds, the timer and the looks.
    virtual void beginWork();
    /// Lasts from `beginWork` until the result is due.
    Tween workingTime();
    /// Puts the looks back. The machine stays busy until its subclass clears `isWorking`.
    virtual void endWork();
    /// Its templates, the first one first.
    std::vector<Ref<Food>> products() const;

private:
    void showWorking(bool working);
    void resetLook();
};

} // namespace marvoni
