// What a component implements, beside Component, to be paid by a rewarded video.
#pragma once

namespace marvoni {

class RewardPayee {
public:
    virtual void rewardOnRewardedVideo() = 0;

protected:
    ~RewardPayee() = default;
};

} // namespace marvoni
