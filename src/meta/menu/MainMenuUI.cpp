/*
 * Runs the settings fan and the two switches of the home screen. The switches live in the save and
 * are applied to the pictures, and for music to playback, at the start and after each tap. The
 * fan's state is one flag that changes when a movement begins, not when it ends, so a tap in
 * mid-movement reverses it.
 */
#include "meta/menu/MainMenuUI.h"

#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "meta/menu/MainMenu.h"

namespace marvoni {
namespace {

constexpr float secondsToFan = 0.3f;

// A setting that was never saved reads as 1, so sound and music are on for a new player.
bool isOn(Key setting) {
    return saved().getInt(setting, 1) == 1;
}

// Writes the opposite of what isOn reports: an unsaved setting counts as 1 and becomes 0, and the
// next call makes it 1 again.
void toggle(Key setting) {
    saved().setInt(setting, isOn(setting) ? 0 : 1);
}

} // namespace

void MainMenuUI::describe(Schema<MainMenuUI>& schema) {
    schema.link("mainMenu", &MainMenuUI::mainMenu)
        .field("settingsButtons", &MainMenuUI::settingsButtons)
        .field("buttonsPosition", &MainMenuUI::buttonsPosition)
        .field("sound", &MainMenuUI::sound)
        .field("music", &MainMenuUI::music)
        .field("soundImages", &MainMenuUI::soundImages)
        .field("musicImages", &MainMenuUI::musicImages)
        .field("makerPage", &MainMenuUI::makerPage)
        .action("clickOnSettingsButton", &MainMenuUI::clickOnSettingsButton)
        .action("clickOnToggleSound", &MainMenuUI::clickOnToggleSound)
        .action("clickOnToggleMusic", &MainMenuUI::clickOnToggleMusic)
        .action("showClickedDialogue", &MainMenuUI::showClickedDialogue)
        .action("clickOnMoreApp", &MainMenuUI::clickOnMoreApp);
}

void MainMenuUI::onStart() {
    applySoundSwitch();
    applyMusicSwitch();
}

// Getting ready clears every animation, which would strand a dialog halfway open or closed.
bool MainMenuUI::onBackKey() {
    return mainMenu->isReady() && UI::onBackKey();
}

// Changes the picture alone, unlike applyMusicSwitch, which also starts or stops the track.
void MainMenuUI::applySoundSwitch() {
    sound->picture = soundImages[isOn(soundStatus) ? 0 : 1];
}

void MainMenuUI::applyMusicSwitch() {
    music->picture = musicImages[isOn(musicStatus) ? 0 : 1];
    if (isOn(musicStatus))
        sounds().playMusic();
    else
        sounds().stopMusic();
}

void MainMenuUI::clickOnToggleSound() {
    toggle(soundStatus);
    applySoundSwitch();
    sounds().buttonSound();
}

void MainMenuUI::clickOnToggleMusic() {
    sounds().buttonSound();
    toggle(musicStatus);
    applyMusicSwitch();
}

void MainMenuUI::clickOnSettingsButton() {
    sounds().buttonSound();
    if (toggleSettings)
        return moveButtonsBack();
    toggleSettings = true;
    sounds().popUpSound();
    for (const Ref<Object>& button : settingsButtons->children()) {
        // Stops a fold that is still running, whose final step would hide the button again after
        // it has been unfolded.
        killAnimations(button);
        button->show();
        // The position is looked up by the child's place among its siblings: the third button,
        // index 2, goes to buttonsPosition[2]. The list needs an entry for each child, as at()
        // throws when the index is past its end.
        moveTo(button, buttonsPosition.at(button->siblingIndex())->position(), secondsToFan);
    }
}

// Does not check the flag, so callers use it when the fan is known to be open. Each button is
// hidden after its own movement, which keeps it visible on the way back.
void MainMenuUI::moveButtonsBack() {
    sounds().buttonSound();
    sounds().popDownSound();
    toggleSettings = false;
    for (const Ref<Object>& button : settingsButtons->children())
        moveTo(button, settingsButtons->position(), secondsToFan).then([button] { button->hide(); });
}

void MainMenuUI::showClickedDialogue(Ref<Object> dialogue) {
    showDialogue(dialogue);
    // The fan folds while the dialogue opens, so the next tap on the settings button unfolds it
    // again.
    moveButtonsBack();
}

void MainMenuUI::clickOnMoreApp() {
    device().openLink(makerPage);
    moveButtonsBack();
}

} // namespace marvoni
