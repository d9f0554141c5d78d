// The home screen: asks once for the player's consent, then starts the outside services, and sends Play to the map that
// the player has reached.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class LoadingPanel;
class Text;

class MainMenu : public Component {
public:
    Ref<Object> consentDialogue;
    Ref<LoadingPanel> loadingScreen;
    /// These two share an overlay.
    Ref<Object> settingDialogue;
    Ref<Object> contactSupport;
    /// These three start hidden. Showing the first two starts their services.
    Ref<Object> ads;
    Ref<Object> inApps;
    Ref<Object> playButton;
    Ref<Text> ramSize;

    bool isReady() const { return playButton->isActive(); }
    void clickOnAcceptButton();
    void clickOnPlayButton();
    void clickOnConstactSupport();

    void onStart() override;
    static void describe(Schema<MainMenu>& schema);

private:
    Routine loadThings();
    void initializeThings();
    Routine activePlayButton();
    Routine loadScene(std::string name);
};

} // namespace marvoni
