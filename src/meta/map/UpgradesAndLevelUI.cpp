/*
 * Opens the map's dialogues, keeps its counters current and sends the player to other scenes.
 * Plain messages meet in openInformation, which reuses one dialogue and one text, while the gift
 * dialogue is filled from the progress of either the main levels or the event. Scene changes go
 * through levelAndUpgradeManager, directly or by way of the loading scene. Saved values carry the
 * state from scene to scene: the notices already seen, the reward already collected, and whether
 * the event or the main levels are selected. The order in which these are written and a scene is
 * left therefore matters.
 */
#include "meta/map/UpgradesAndLevelUI.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/MapScenes.h"
#include "meta/Progress.h"
#include "meta/map/EnergyHandler.h"
#include "meta/map/LevelAndUpgradeManager.h"
#include "meta/map/UpgradeItemsManager.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "services/store/Shop.h"
#include "shift/screens/Dialog.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

// These texts are the keys inside the player's save. Changing one would make an existing save look
// as if the dialogue had not been seen, or the reward not collected.
constexpr Key comingUpWasShown = "ISComingDialogueShown_360";
constexpr Key eventRewardWasCollected = "ISComingDialogueShown_150_Event";

constexpr int lastMainLevel = 360;
constexpr int lastEventLevel = 150;
constexpr int endOfFirstMainMap = 120;
constexpr int endOfFirstEventMap = 110;
constexpr int endOfBuiltInMainMaps = 240;
constexpr int levelOfComingUpBoard = 40;
constexpr int levelThatOpensTheTruck = 40;
constexpr int lastTruckLevel = 80;

int mainLevelsDone() {
    return Progress::ofMainLevels().levelsDone();
}

int eventLevelsDone() {
    return Progress::ofSelectedEvent().levelsDone();
}

} // namespace

// The first two checks compare for equality, so they are met at exactly 360 main levels or 150
// event levels, and not one level earlier. The two button checks use ranges instead.
void UpgradesAndLevelUI::onStart() {
    if (mainLevelsDone() == lastMainLevel && saved().getInt(comingUpWasShown) == 0) {
        // Stored before the dialogue opens, so it appears once for a save even if the player
        // leaves without closing it.
        saved().setInt(comingUpWasShown, 1);
        showDialogue(comingUpDialogue);
    }
    // Nothing is stored here. The mark is set in clickOnCollectRewardOfEvent, so the dialogue
    // comes back at each start of the map until the reward is taken.
    if (eventLevelsDone() == lastEventLevel && saved().getInt(eventRewardWasCollected) == 0) {
        sounds().popUpSound();
        showDialogue(eventRewardDialogue);
    }
    // Either progress is enough: 120 main levels with no event levels show the button, and so do
    // 110 event levels with no main levels.
    if (nextWorldButton && (mainLevelsDone() >= endOfFirstMainMap || eventLevelsDone() >= endOfFirstEventMap))
        nextWorldButton->show();
    // With 40 main levels done the button shows while the saved levelNumber_MG is at most 79; from
    // 80 on it is left as the scene has it.
    if (truckButton && mainLevelsDone() >= levelThatOpensTheTruck && saved().getInt(levelNumber_MG) < lastTruckLevel)
        truckButton->show();
}

void UpgradesAndLevelUI::showInformation(const std::string& message) {
    sounds().popUpSound();
    openInformation(message);
}

// The energy button lives in the same dialogue as the plain messages, so it is hidden for each new
// message. Otherwise it would linger from an earlier energy warning.
void UpgradesAndLevelUI::openInformation(const std::string& message) {
    infoDialogueText->text = message;
    getEnergyButton->hide();
    openDialog(infoDialogue);
}

// The held count comes from the selected progress, event or main. With required 12, isLevel false
// and 9 keys held, the text begins "You need 12 keys to open new World, You've 9 keys".
void UpgradesAndLevelUI::ShowWhyLevelCantOpen(int required, bool isLevel) {
    showInformation("You need " + std::to_string(required) + " keys to " +
                    (isLevel ? "play this level" : "open new World") + ", You've " +
                    std::to_string(Progress::selected().keysHeld()) +
                    " keys, Play the previous levels to find the remaining keys!!!");
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpenBundle() {
    showInformation("Asset Downloading Required");
}

void UpgradesAndLevelUI::showEnergyLowMsg() {
    showInformation("You don't have enough energy to play this level, Get some energy!!!");
    // Has to follow showInformation, which hides this button on its way through openInformation.
    getEnergyButton->show();
}

void UpgradesAndLevelUI::clickOnGetEnergyButton() {
    sounds().buttonSound();
    sounds().popUpSound();
    getEnergyButton->hide();
    // The purchase dialogue is opened from the close callback, so it takes the place of this one
    // instead of being opened beside it.
    closeDialog(infoDialogue, {}, [this] { levelAndUpgradeManager->energyHandler->clickOnBuyEnergyDialogue(); });
}

void UpgradesAndLevelUI::showNoJobAvailableDialogue() {
    sounds().buttonSound();
    sounds().popUpSound();
    openDialog(noJobAvaiableDialogue);
}

void UpgradesAndLevelUI::clickOnOkbuttonOfFindJob() {
    clickOnCrossOfDialogues(noJobAvaiableDialogue);
}

void UpgradesAndLevelUI::clickOnComingUpBoard() {
    if (mainLevelsDone() != levelOfComingUpBoard)
        return;
    sounds().buttonSound();
    sounds().popUpSound();
    openDialog(comingUpDialogue);
}

void UpgradesAndLevelUI::giftInformationsShow(int required) {
    showGiftInformation(Progress::ofMainLevels(), required);
}

void UpgradesAndLevelUI::letterGiftInformationsShow(int required) {
    showGiftInformation(Progress::ofSelectedEvent(), required);
}

// The kind selects the pictures: 0 for keys on the main levels, 1 for letters in the event. With
// 10 required and 7 held, the dialogue shows 3 still needed and 7 in hand.
void UpgradesAndLevelUI::showGiftInformation(const Progress& progress, int required) {
    const int kind = progress.isEvent() ? 1 : 0;
    iconOfGiftInfo->picture = giftInfoIcons[kind];
    for (const auto& icon : giftKeysAndLetter)
        icon->picture = giftKeysAndLetterIcons[kind];
    requiredKeysTextForGiftInfo->setNumber(required - progress.keysHeld());
    totalKeysForGiftInfol->setNumber(progress.keysHeld());
    showDialogue(giftInformationDialogue);
}

void UpgradesAndLevelUI::clickOnCrossButtonOfDialogue(Ref<Object> dialogue) {
    sounds().buttonSound();
    sounds().popDownSound();
    // Dialogues of several kinds share this handler, but leaving the target screen also ends the
    // tutorial.
    if (dialogue == targetScreen)
        Tutorial::offTutorial();
    closeDialog(dialogue, shrinkAway, [this] { captionForShowTarget->hide(); });
}

// Reads the selected progress, so the same counters serve the main levels and the event; call it
// again when the held keys or the selection change.
void UpgradesAndLevelUI::updateKeys() {
    for (const auto& counter : newEateryText)
        counter->setNumber(Progress::selected().keysHeld());
}

void UpgradesAndLevelUI::offButtonOfRemoveAds() {
    shopDialogue->get<Shop>()->offButtonOfRemoveAds();
}

// The upgrade recommendation is renewed together with the coin display, so code that changes the
// balance and calls this needs no second call.
void UpgradesAndLevelUI::showCoins() {
    UI::showCoins();
    levelAndUpgradeManager->upgradeItemsManager->recommendOption();
}

void UpgradesAndLevelUI::clickOnEvent1Button() {
    showDialogue(event1Dialogue);
}

void UpgradesAndLevelUI::clickOnPlayEvent1Button() {
    clickOnCrossOfDialogues(event1Dialogue);
    // The selection is saved before eventLevelsDone is called below, because that function asks
    // for the progress of the selected event.
    saved().setString(isEventSelected, eventSelectedYes);
    saved().setString(selectedEventName, event1Name);
    saved().setInt(selectedEventNumber, 1);

    const MapScene& map = eventMapFor(eventLevelsDone());
    // The loading scene is used when the event map comes from a bundle, or when the player is past
    // the built-in main maps and may be leaving a bundled one. At 240 main levels an unbundled
    // event map loads directly; at 241 it goes through the loading scene.
    if (map.bundle || mainLevelsDone() > endOfBuiltInMainMaps)
        return levelAndUpgradeManager->goThroughLoadingScene(map);
    // The direct way skips LoadingHandler, which would otherwise unload these bundles, so they are
    // released here before the scene changes.
    AssetsLoadingScript::instance->unloadLevelMaps();
    AssetsLoadingScript::instance->unloadTables();
    levelAndUpgradeManager->loadScene(map.name);
}

void UpgradesAndLevelUI::clickOnBacktToLevelMap() {
    sounds().buttonSound();
    // Null means that no main map holds this number of levels; the player then stays on the event
    // map with the event still selected.
    const MapScene* map = mainMapFor(mainLevelsDone());
    if (!map)
        return;
    // From 110 event levels on, the way back leads through the loading scene. Below that goToMap
    // may refuse, and the early return then leaves the selection on the event, matching the map
    // still on screen.
    if (eventLevelsDone() >= endOfFirstEventMap)
        levelAndUpgradeManager->goThroughLoadingScene(*map);
    else if (!levelAndUpgradeManager->goToMap(*map))
        return;
    // Not before leaving: an event map can draw only the event.
    saved().setString(isEventSelected, eventSelectedNo);
}

void UpgradesAndLevelUI::clickOnBackFromEventButton() {
    economy().loadGameData();
}

void UpgradesAndLevelUI::clickOnCollectRewardOfEvent() {
    sounds().levelCompleteSound();
    // This is the mark that onStart tests, so the reward dialogue does not open again on later
    // visits.
    saved().setInt(eventRewardWasCollected, 1);
    economy().add(SET_GET_TOTAL_BOOST_INSTANT_COOK, 3);
    economy().add(SET_GET_TOTAL_EXTRA_TIME_SECONDS, 3);
    economy().add(SET_GET_TOTAL_EXTRA_CUSTOMER, 3);
    economy().add(SET_GET_TOTAL_GEMS_OF_GAME, 30);
    // The new gem total is drawn before the dialogue closes; the three boosts have no display to
    // refresh here.
    showGems();
    clickOnCrossButtonOfDialogue(eventRewardDialogue);
}

void UpgradesAndLevelUI::clickOnHomeButton() {
    UI::clickOnHomeButton();
    levelAndUpgradeManager->loadScene("Main Menu");
}

void UpgradesAndLevelUI::goToMainMenu() {
    moveToLevelScene("Main Menu");
}

void UpgradesAndLevelUI::clickOnTruckButton() {
    moveToLevelScene("MG Level Map");
}

// Plays the button sound itself, so goToMainMenu and clickOnTruckButton pass only a scene name and
// add no sound of their own.
void UpgradesAndLevelUI::moveToLevelScene(const std::string& name) {
    sounds().buttonSound();
    levelAndUpgradeManager->loadScene(name);
}

void UpgradesAndLevelUI::loadLevelMapBundle(const std::string& name) {
    // Names that match no map, and maps without a bundle, are ignored without a message.
    if (const MapScene* map = findMap(name); map && map->bundle)
        levelAndUpgradeManager->goToMap(*map);
}

void UpgradesAndLevelUI::loadBackLevelFromBundle(const std::string& name) {
    // Only records the destination; LoadingHandler reads this value when its scene starts.
    saved().setString(backToLevelName, name);
}

void UpgradesAndLevelUI::describe(Schema<UpgradesAndLevelUI>& schema) {
    using Self = UpgradesAndLevelUI;
    schema.link("levelAndUpgradeManager", &Self::levelAndUpgradeManager)
        .field("infoDialogue", &Self::infoDialogue)
        .field("infoDialogueText", &Self::infoDialogueText)
        .field("getEnergyButton", &Self::getEnergyButton)
        .field("noJobAvaiableDialogue", &Self::noJobAvaiableDialogue)
        .field("comingUpDialogue", &Self::comingUpDialogue)
        .field("event1Dialogue", &Self::event1Dialogue)
        .field("eventRewardDialogue", &Self::eventRewardDialogue)
        .field("nextWorldButton", &Self::nextWorldButton)
        .field("truckButton", &Self::truckButton)
        .field("newEateryText", &Self::newEateryText)
        .field("giftInformationDialogue", &Self::giftInformationDialogue)
        .field("iconOfGiftInfo", &Self::iconOfGiftInfo)
        .field("giftKeysAndLetter", &Self::giftKeysAndLetter)
        .field("giftKeysAndLetterIcons", &Self::giftKeysAndLetterIcons)
        .field("giftInfoIcons", &Self::giftInfoIcons)
        .field("totalKeysForGiftInfol", &Self::totalKeysForGiftInfol)
        .field("requiredKeysTextForGiftInfo", &Self::requiredKeysTextForGiftInfo)
        .action("clickOnGetEnergyButton", &Self::clickOnGetEnergyButton)
        .action("clickOnOkbuttonOfFindJob", &Self::clickOnOkbuttonOfFindJob)
        .action("clickOnComingUpBoard", &Self::clickOnComingUpBoard)
        .action("giftInformationsShow", &Self::giftInformationsShow)
        .action("letterGiftInformationsShow", &Self::letterGiftInformationsShow)
        .action("clickOnCrossButtonOfDialogue", &Self::clickOnCrossButtonOfDialogue)
        .action("updateKeys", &Self::updateKeys)
        .action("clickOnEvent1Button", &Self::clickOnEvent1Button)
        .action("clickOnPlayEvent1Button", &Self::clickOnPlayEvent1Button)
        .action("clickOnBacktToLevelMap", &Self::clickOnBacktToLevelMap)
        .action("clickOnBackFromEventButton", &Self::clickOnBackFromEventButton)
        .action("clickOnCollectRewardOfEvent", &Self::clickOnCollectRewardOfEvent)
        .action("goToMainMenu", &Self::goToMainMenu)
        .action("clickOnTruckButton", &Self::clickOnTruckButton)
        .action("moveToLevelScene", &Self::moveToLevelScene)
        .action("loadLevelMapBundle", &Self::loadLevelMapBundle)
        .action("loadBackLevelFromBundle", &Self::loadBackLevelFromBundle);
    // The target screen and the upgrade windows register their own members in these two helpers,
    // so a new member of either side belongs there.
    describeTargetScreen(schema);
    describeUpgradeScreen(schema);
}

} // namespace marvoni
