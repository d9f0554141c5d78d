// The screen that covers a scene change, with its progress bar and rotating tips. Every change made through it counts
// towards the next interstitial.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Text;

class LoadingPanel : public Component {
public:
    Ref<Image> fillLoadingImage;
    Ref<Text> loadingProgessNumber;
    Ref<Text> tipsText;
    std::vector<std::string> Tips;
    /// What follows the number on the progress label.
    std::string percentSign = " %";

    /// Shows the panel and changes scene. Only the first call counts.
    void load(const std::string& sceneName);

    // The steps of a load, for a change of scene that does not count.
    void open();
    void showProgress(float progress);
    void changeScene(const std::string& sceneName);

    bool onBackKey() override { return true; }
    static void describe(Schema<LoadingPanel>& schema);

private:
    Routine followLoad();
    Routine showTips();

    RoutineHandle tips;
};

} // namespace marvoni
