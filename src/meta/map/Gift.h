// Gift boxes stand on the road and hide a few level buttons until the player holds enough keys, or an event's letters.
#pragma once

#include "engine/objects/Component.h"
#include "meta/Progress.h"

namespace marvoni {

class Level;
class Text;

class GiftBox : public Component {
public:
    /// The hidden buttons, in the order in which they pop out.
    std::vector<Ref<Level>> levels;
    /// Where each goes, relative to its parent.
    std::vector<Vec2> levelPositions;
    Picture openGiftSprite;
    int giftNumber = 0;

    void updateGiftStatus(int held, int levelsDone);

    static void describe(Schema<GiftBox>& schema);

protected:
    virtual Progress progress() const = 0;
    virtual void beginOpening() = 0;
    virtual void showAsOpened() = 0;

    Ref<Text> countText;
    int required = 0;

private:
    void reveal(std::size_t index, int levelsDone);
    Routine openGift(int levelsDone);
};

/// Opens with keys, and is gone afterwards.
class Gift : public GiftBox {
public:
    static void describe(Schema<Gift>& schema);

protected:
    Progress progress() const override { return Progress::ofMainLevels(); }
    void beginOpening() override;
    void showAsOpened() override { hide(); }
};

/// Opens with letters, and stays as an open box.
class EventGift : public GiftBox {
public:
    std::string eventGiftName;

    static void describe(Schema<EventGift>& schema);

protected:
    Progress progress() const override { return Progress::ofEvent(eventGiftName); }
    void beginOpening() override;
    void showAsOpened() override;
};

class GiftManager : public Component {
public:
    std::vector<Ref<Gift>> gift;
    std::vector<Ref<EventGift>> eventGifts;

    void updateGiftStatus();
    void updateLetterGiftStatus();

    static void describe(Schema<GiftManager>& schema);
};

} // namespace marvoni
