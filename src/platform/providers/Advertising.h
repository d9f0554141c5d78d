// What the game needs of an advertising service: banners, interstitials and one shared rewarded video.
// Loading takes a while and may fail; events come later, on the frame thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace marvoni {

struct AdRequest {
    std::string unitId;
    std::map<std::string, std::string> extras;
    bool childDirected = false;
};

enum class AdEvent { loaded, failedToLoad, opened, started, rewarded, closed, leftApplication };
/// The message says why a load failed.
using AdListener = std::function<void(AdEvent event, const std::string& message)>;

enum class BannerSize { standard, fullWidth };
enum class BannerPlace { topLeft, top, topRight, bottomLeft, bottom, bottomRight };

/// Shows itself once loaded, unless it was hidden before that. Destroying it takes it off the screen.
class Banner {
public:
    virtual ~Banner() = default;
    virtual void hide() = 0;
};

/// An interstitial or a rewarded video. What is being shown outlives this handle, and its events still arrive.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// The listener replaces that of any earlier load.
    virtual void load(const AdRequest& request, AdListener listener) = 0;
    /// False again from the moment it is shown.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Banner> loadBanner(const AdRequest& request, BannerSize size, BannerPlace place) = 0;
    virtual std::unique_ptr<FullScreenAd> createInterstitial() = 0;
    virtual FullScreenAd& rewardedVideo() = 0;
};

} // namespace marvoni
