// One level's button on a map. It draws itself from the saved progress, credits the key its level has won, and on a
// tap prepares the level's next job for the target screen.
#pragma once

#include "engine/objects/Component.h"
#include "meta/Progress.h"

#include <array>

namespace marvoni {

class LevelManager;
class Text;
class UpgradesAndLevelUI;

class Level : public Component {
public:
    Ref<LevelManager> levelManager;
    Ref<UpgradesAndLevelUI> ui;
    Ref<Object> starParent;
    // These three mark the next level to play.
    Ref<Object> profilePic;
    Ref<Object> circle;
    Ref<Object> particles;
    /// Shown once a gift box has revealed this level.
    std::vector<Ref<Object>> nextKeyDoor;
    Ref<Text> text;
    Ref<Object> keyObject;
    /// Relative to the button: where a credited key flies to, and its home.
    std::array<Vec2, 2> keyMovePosition;
    int levelNumber = 0;
    /// The job that a tap would play, from 1; beyond the last when all are done.
    int subLevelNumbers = 1;
    int requiredKeys = 0;
    /// The goal that `keyStatus` shows.
    int slotKeys = 0;
    std::string sceneName;
    float valueOfScroll = 0;
    bool isBundleScene = false;
    bool isOpen = false;
    /// Once revealed and completed, it gives its key whichever job carries it.
    bool isAutoKeyAdded = false;
    bool isGiftOpened = false;
    Picture completeLevelStone;
    Picture unlockLevelStone;
    Picture lockImage;
    Ref<Image> selfImage;
    Ref<Text> keyStatus;

    /// Redraws the button for a player who has completed `levelValue` levels.
    void playAnimations(int levelValue);
    /// Counts the keys again, for `isOpen` and the label.
    void showKeyStatus();
    void selectLevel();

    void onCreate() override;
    static void describe(Schema<Level>& schema);

protected:
    virtual Progress progress() const { return Progress::ofMainLevels(); }
    virtual int keysNeeded() const { return requiredKeys; }
    /// Makes this level's file the current one.
    virtual void chooseProgression() const;

private:
    void checkIsLevelOpen();
    void drawAsRevealed(int levelValue);
    void drawAsCompleted();
    void markAsNext(bool isNext);
    void keyAndButtonStatus();
    Routine keyAddAnimation();
    void loadBundleTables();
};

/// A level of an event: it keeps its progress under the event's name and asks for letters instead of keys.
class EventLevel : public Level {
public:
    int requiredLetters = 0;
    int slotLetters = 0;
    std::string eventName;

    static void describe(Schema<EventLevel>& schema);

protected:
    Progress progress() const override { return Progress::ofEvent(eventName); }
    int keysNeeded() const override { return requiredLetters; }
    void chooseProgression() const override;
};

} // namespace marvoni
