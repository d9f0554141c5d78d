// The home screen's controls: the fan of settings buttons and the switches for sound and music.
#pragma once

#include "shift/screens/UI.h"

#include <array>

namespace marvoni {

class MainMenu;

class MainMenuUI : public UI {
public:
    Ref<MainMenu> mainMenu;
    /// Its children are the buttons, which rest on it while folded and go to `buttonsPosition` when unfolded.
    Ref<Object> settingsButtons;
    std::vector<Ref<Object>> buttonsPosition;
    Ref<Image> sound;
    Ref<Image> music;
    /// On, then off.
    std::array<Picture, 2> soundImages;
    std::array<Picture, 2> musicImages;
    std::string makerPage;

    void clickOnSettingsButton();
    void moveButtonsBack();
    void clickOnToggleSound();
    void clickOnToggleMusic();
    void showClickedDialogue(Ref<Object> dialogue);
    void clickOnMoreApp();

    void onStart() override;
    bool onBackKey() override;
    static void describe(Schema<MainMenuUI>& schema);

private:
    void applySoundSwitch();
    void applyMusicSwitch();

    bool toggleSettings = false;
};

} // namespace marvoni
