// A button that downloads one bundle, keeps it on disk, and from then on opens a scene of it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Button;
class Slider;
class Text;

class DLCButton : public Component {
public:
    std::string dlcUrl;
    std::string sceneName;
    Picture availableImage;
    Picture downloadImage;
    Ref<Object> loading;
    Ref<Slider> progressSlider;
    Ref<Text> dlcText;

    void Download();
    void StopDownload();
    void LoadScene(const std::string& name);

    void onStart() override;
    static void describe(Schema<DLCButton>& schema);

private:
    void LoadDLC();
    void SetDownloadIamge();
    Routine StartDownLoad();

    Ref<Button> button;
    bool downloaded = false;
    std::string filePath;
    RoutineHandle downloading;
};

} // namespace marvoni
