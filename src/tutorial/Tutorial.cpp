#include "tutorial/Tutorial.h"

#include "core/Core.h"
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tutorial/Chains.h"
#include "tutorial/UnfinishedLead.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr int parkingPlaces = 2;
constexpr int shownPlace = 2;

bool canShow() {
    return Tutorial::instance && Tutorial::instance->isShown();
}

void setTappable(Ref<Object> slot, bool tappable) {
    if (slot && slot->image())
        slot->image()->takesTaps = tappable;
}

/// The hand is drawn pointing up. It reaches in from the middle of the screen, so that no edge cuts it off.
float handAngleAt(Vec2 point) {
    const float angle = point.y > screenSize.y * 0.8f ? 125 : 35;
    return point.x > screenSize.x / 2 ? angle : -angle;
}

} // namespace

void Tutorial::sendIDForTutorial(const std::string& id, Ref<Component> dish) {
    if (!instance || instance->isLeadOver || !instance->mayMoveOn(id))
        return;
    Tutorial& tutorial = *instance;
    // One dish may be made on two kinds of plate, such as a grill's meat and its salad.
    const std::string dishKey = dish ? id + ' ' + dish->type().name : "";
    if (!tutorial.leadsDish(dishKey, dish)) {
        tutorial.tapMissed |= tutorial.isInTap;
        return;
    }
    const auto steps = tutorialSteps(economy().gpNumber);
    for (auto each = steps.begin(); each != steps.end(); ++each) {
        const TutorialStep& step = *each;
        if (step.id != id || economy().getPreffrenceValue(step.flag.key()) != 0)
            continue;
        // On the record of a lead that is under way, which undoes it should the lead be left unfinished.
        UnfinishedLead::write(step.flag.key(), step.storedValue);
        if (!step.logLine.empty())
            logInfo(step.logLine);
        tutorial.shownId = id;
        if (tutorial.leadsBeginner && dish)
            tutorial.ledDishes[dishKey] = dish;
        typeWordOnDialogueOfCharacter(step.hint, step.slot);
        tutorial.endsChain = std::none_of(std::next(each), steps.end(), [&](const TutorialStep& later) {
            return later.id == id && economy().getPreffrenceValue(later.flag.key()) == 0;
        });
        return;
    }
}

void Tutorial::tapFoundNoPlace() {
    if (instance && instance->isInTap)
        instance->tapMissed = true;
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg) {
    if (!instance)
        return;
    sounds().itemThrowSound();
    const auto& slots = instance->objectsForTutorial;
    if (canShow() && positionOfBg >= 0 && positionOfBg < std::ssize(slots) && slots[positionOfBg])
        instance->showHint(text, slots[positionOfBg]);
}

// A tap moves a chain on by one hint at the most, and not at all when it is off the hand. Anything else, such as a
// landing or a machine that is done, may not bring the same id again while its hint has not been answered.
bool Tutorial::mayMoveOn(const std::string& id) const {
    if (!leadsBeginner)
        return true;
    if (isInTap && (tapIsOffHand || tapBroughtHint))
        return false;
    return isInTap || !awaitsAnswer || id != shownId;
}

// A dish that is gone, such as a product thrown away, leaves the chain to the next dish that it reaches.
bool Tutorial::leadsDish(const std::string& key, Ref<Component> dish) const {
    if (!leadsBeginner || !dish)
        return true;
    const auto led = ledDishes.find(key);
    return led == ledDishes.end() || !led->second || led->second == dish;
}

// What lies in a slot is what lies within it or is drawn over it, such as a copy in a holder.
bool Tutorial::liesInSlotPointedAt(Ref<Object> tapped) const {
    return std::ranges::any_of(slotsPointedAt, [&](Ref<Object> slot) {
        return slot && (tapped->isWithin(slot) || Input::handlerAt(slot->position()) == tapped);
    });
}

void Tutorial::showHint(const std::string& text, Ref<Object> slot) {
    if (std::ranges::find(slotsPointedAt, slot) == slotsPointedAt.end())
        slotsPointedAt.push_back(slot);
    awaitsAnswer = leadsBeginner;
    endsChain = false;
    ++hintsShown;
    tapAnswers = false;
    tapBroughtHint = isInTap;
    setTappable(slot, true);
    bgForTutorial->setPosition(slot->position());
    MoveHandOnPositionAndClick(slot);
    bgForTutorial->show();
    dialogueBar->show();
    textOfCharecter->text = text;
    moveTo(dialogueBar, dialogueBarPositions[shownPlace], 0.3f);
}

void Tutorial::MoveHandOnPositionAndClick(Ref<Node> target) {
    if (!target || !canShow())
        return;
    instance->putHandOn(target);
    instance->startChain(instance->startClicking1());
}

void Tutorial::draggingHand(Ref<Node> from, Ref<Node> to) {
    if (!from || !to || !canShow())
        return;
    instance->fromObject = from->object();
    instance->toObject = to->object();
    instance->putHandOn(from);
    instance->startChain(instance->startMovingHand());
}

// Killing the hand's animations also ends the loop that was waiting for them.
// The hand stays with the tutorial, beneath the dialogs, unless what it points at lies in a dialog over them.
void Tutorial::putHandOn(Ref<Node> target) {
    killAnimations(hand);
    pointedAt = target->object();
    const Ref<Node> layer = target->liesOver(object()) && target->parent() ? Ref<Node>(target->parent()) : object();
    if (hand->parent() != layer)
        hand->setParent(layer);
    hand->setPosition(target->position());
    hand->setRotation(handAngleAt(target->position()));
    hand->show();
}

Routine Tutorial::startClicking1() {
    while (true) {
        co_await scaleTo(hand, 1.2f, 0.3f);
        if (pointedAt)
            hand->setPosition(pointedAt->position());
        co_await scaleTo(hand, 1, 0.3f);
    }
}

Routine Tutorial::startMovingHand() {
    while (isShown() && toObject) {
        hand->show();
        co_await moveTo(hand, toObject->position(), 0.5f);
        hand->hide();
        if (!fromObject)
            co_return;
        co_await moveTo(hand, fromObject->position(), 0.5f);
    }
}

// A tap that is not on the hand leaves the hint where it is. If it was on something else that no hint pointed at and
// took it somewhere, the kitchen has moved on by itself, and whatever that brings may take the hint's place. The tap on
// the hand puts its hint away once it is over, if what it brought out found its place.
void Tutorial::offTutorial() {
    if (!instance)
        return;
    Tutorial& tutorial = *instance;
    if (tutorial.leadsBeginner && tutorial.isInTap && tutorial.tapAnswers) {
        tutorial.handAskedAway = true;
        return;
    }
    if (tutorial.leadsBeginner && tutorial.isInTap && tutorial.awaitsAnswer) {
        tutorial.wantsHintAway = !tutorial.tapIsOffHand;
        return;
    }
    tutorial.putAway();
}

void Tutorial::putAway() {
    awaitsAnswer = false;
    bgForTutorial->hide();
    killAnimations(hand);
    hand->hide();
    pointedAt = nullptr;
    killAnimations(dialogueBar);
    dialogueBar->hide();
    dialogueBar->setPosition(dialogueBarPositions[randomInt(0, parkingPlaces)]);
}

bool Tutorial::isShowingHint() {
    return canShow() && instance->dialogueBar->isShown();
}

void Tutorial::setSlotsTappable(bool tappable) {
    if (!instance)
        return;
    for (Ref<Object> slot : instance->objectsForTutorial)
        setTappable(slot, tappable);
}

void Tutorial::leadBeginner(bool leading) {
    if (!instance)
        return;
    Tutorial& tutorial = *instance;
    if (!leading && tutorial.leadsBeginner) {
        tutorial.isLeadOver = true;
        tutorial.putAway();
    }
    tutorial.leadsBeginner = leading;
    if (!leading)
        tutorial.awaitsAnswer = false;
}

bool Tutorial::isLeadingBeginner() {
    return instance && instance->leadsBeginner;
}

void Tutorial::beforeTap(Object& handler) {
    const Ref<Object> tapped = &handler;
    isInTap = true;
    tappedObject = tapped;
    placeOfTapped = tapped->parent();
    // What lies where the hand points counts as its thing too: a copy is often drawn over the slot that it came from.
    tapAnswers = pointedAt && (tapped->isWithin(pointedAt) || pointedAt->isWithin(tapped) ||
                               Input::handlerAt(pointedAt->position()) == tapped);
    // Off the hand means on a thing that another hint pointed at, or on what lies in it: the raw item or the machine
    // once more, or a copy in a holder.
    tapIsOffHand = !tapAnswers && (std::ranges::find(objectsForTutorial, tapped) != objectsForTutorial.end() ||
                                   liesInSlotPointedAt(tapped));
}

// A tap on what the hand points at answers its hint, even where the hint stays up until the next one comes. Should
// what it brought out find no place, the hint stays up for another try. The last hint of a chain, answered, has
// nothing to wait for: it goes, whatever the thing tapped asks.
void Tutorial::afterTap() {
    if (tapAnswers)
        awaitsAnswer = false;
    const bool hasMoved = !tappedObject || tappedObject->parent() != placeOfTapped;
    if (wantsHintAway && hasMoved && !tapBroughtHint)
        awaitsAnswer = false;
    const bool answersChain = leadsBeginner && tapAnswers && endsChain;
    if ((handAskedAway || answersChain) && !tapBroughtHint && !tapMissed)
        putAway();
    isInTap = tapAnswers = tapIsOffHand = tapBroughtHint = wantsHintAway = handAskedAway = tapMissed = false;
    tappedObject = placeOfTapped = nullptr;
}

void Tutorial::clickOnOnButton(Ref<Object> objectToOff) {
    sounds().buttonSound();
    objectToOff->hide();
}

void Tutorial::onCreate() {
    if (instance) {
        destroy();
        return;
    }
    instance = this;
    Input::witness = this;
}

void Tutorial::onDestroy() {
    if (Input::witness == this)
        Input::witness = nullptr;
}

int Tutorial::startOrder() const {
    return beforeTheScene;
}

void Tutorial::describe(Schema<Tutorial>& schema) {
    schema.field("objectsForTutorial", &Tutorial::objectsForTutorial);
    schema.field("hand", &Tutorial::hand);
    schema.field("bgForTutorial", &Tutorial::bgForTutorial);
    schema.field("dialogueBar", &Tutorial::dialogueBar);
    schema.field("dialogueBarPositions", &Tutorial::dialogueBarPositions);
    schema.field("textOfCharecter", &Tutorial::textOfCharecter);
    schema.state("pointedAt", &Tutorial::pointedAt);
    schema.state("awaitsAnswer", &Tutorial::awaitsAnswer);
    schema.action("clickOnOnButton", &Tutorial::clickOnOnButton);
}

void registerTutorial(Registry& registry) {
    registry.add<Tutorial>("Tutorial");
}

} // namespace marvoni
