// The guided tutorial: a spotlight and a pulsing hand on the thing to tap, and a line of text. The kitchen sends an id
// whenever a dish has come a step further, and the tutorial answers with that id's next hint, once per installation.
// Its operations are static and go to the scene's tutorial; in a scene without one they do nothing.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Input.h"

#include <array>
#include <map>

namespace marvoni {

class Text;

class Tutorial : public Component, public TapWitness {
public:
    static inline Ref<Tutorial> instance;

    /// The highlight slots, which steps name by index.
    std::vector<Ref<Object>> objectsForTutorial;
    Ref<Object> hand;
    Ref<Object> bgForTutorial;
    Ref<Object> dialogueBar;
    /// Two places for the hidden bar to wait in, then where it is shown.
    std::array<Vec2, 3> dialogueBarPositions;
    Ref<Text> textOfCharecter;

    /// What the hand is on; empty while it is hidden.
    Ref<Object> pointedAt;
    Ref<Object> fromObject;
    Ref<Object> toObject;

    /// Shows the first step of the id's chain that was never shown, if the restaurant being played has one. A landing
    /// names the dish that it lands on: while the tutorial leads a beginner, of each kind of dish only the one that the
    /// hand leads, the first to move the chain on, moves it on again.
    static void sendIDForTutorial(const std::string& id, Ref<Component> dish = nullptr);
    /// The kitchen found no place for something that it was to put down. Where that is what the tap going on brought
    /// out, the hint that the tap answers stays up; outside a tap it means nothing.
    static void tapFoundNoPlace();
    /// Shows a hint on a highlight slot, which from then on takes taps.
    static void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
    static void MoveHandOnPositionAndClick(Ref<Node> target);
    static void draggingHand(Ref<Node> from, Ref<Node> to);
    static void offTutorial();
    /// Whether a hint is on the screen, whose hand nothing else should take away.
    static bool isShowingHint();
    /// A guided shift starts with every slot switched off, and its hints switch them on one by one.
    static void setSlotsTappable(bool tappable);
    /// While the tutorial leads a beginner, a dish's chain moves on only as the beginner follows the hand: a hint stays
    /// until its own thing has been tapped, and a tap elsewhere neither puts it away nor brings the next one. A lead
    /// that ends, its customers served or the beginner let go, leaves the kitchen to them: its hint goes, and no other
    /// comes up for the rest of the shift.
    static void leadBeginner(bool leading);
    static bool isLeadingBeginner();

    /// A hint of the chain is up, and its thing has not been tapped yet.
    bool awaitsAnswer = false;
    /// How many hints have come up so far.
    int hintsShown = 0;

    void clickOnOnButton(Ref<Object> objectToOff);

    void onCreate() override;
    void onDestroy() override;
    void beforeTap(Object& handler) override;
    void afterTap() override;
    int startOrder() const override;
    static void describe(Schema<Tutorial>& schema);

private:
    /// Whether a chain may show its next hint now.
    bool mayMoveOn(const std::string& id) const;
    /// Whether a landing on that dish may move the id's chain on.
    bool leadsDish(const std::string& key, Ref<Component> dish) const;
    bool liesInSlotPointedAt(Ref<Object> tapped) const;

    bool leadsBeginner = false;
    bool isLeadOver = false;
    bool isInTap = false;
    /// The tap going on is on what the hand points at, and has not brought a hint yet.
    bool tapAnswers = false;
    bool tapIsOffHand = false;
    bool tapBroughtHint = false;
    /// A tap that is not on the hand asked for the hint to go.
    bool wantsHintAway = false;
    /// The tap on the hand asked for its hint to go, which it does once the tap has done what the hint asked.
    bool handAskedAway = false;
    /// The tap's item found no place, or landed on a dish that the hand does not lead.
    bool tapMissed = false;
    /// The slots that hints have pointed at in this shift.
    std::vector<Ref<Object>> slotsPointedAt;
    /// By id and kind of dish, the dish that the hand leads.
    std::map<std::string, Ref<Component>> ledDishes;
    Ref<Object> tappedObject;
    Ref<Object> placeOfTapped;
    /// The hint up is the last that its chain has to show.
    bool endsChain = false;
    /// The id whose hint awaits its answer: the same id again does not move the chain past it.
    std::string shownId;

    void showHint(const std::string& text, Ref<Object> slot);
    void putAway();
    void putHandOn(Ref<Node> target);
    Routine startClicking1();
    Routine startMovingHand();
};

void registerTutorial(Registry& registry);

} // namespace marvoni
