// Sits on every button that offers a reward for a video: keeps it live only while one is ready, and pays on showing it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Button;

class Orvane_Rewarded_Canvas : public Component {
public:
    /// Objects that carry a RewardPayee. The first one that is set is paid.
    Ref<Object> gameComplete;
    Ref<Object> shop;
    Ref<Object> energyHandler;
    Ref<Object> levelUi;

    void ShowAd();

    void onStart() override;
    void onUpdate() override;
    static void describe(Schema<Orvane_Rewarded_Canvas>& schema);

private:
    void RequestRewardBasedVideo();
    bool isVideoReady() const;
    void pay();

    Ref<Button> myButton;
    bool requested = false;
};

} // namespace marvoni
