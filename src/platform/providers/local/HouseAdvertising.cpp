/*
 * Plays an ad network with prefab screens and reports through the caller's listener. A load waits
 * half a second in LaterAnswers; then a banner appears, or a full-screen ad tells whether it is
 * ready to show. Because such an answer can outlive the object that asked for it, a banner leaves
 * it a weak token to test, while a full-screen ad gives it shared or copied state.
 */
#include "platform/providers/local/HouseAdvertising.h"

#include "platform/providers/local/ProviderScreens.h"

namespace marvoni {
namespace {

constexpr float secondsToLoad = 0.5f;

/// By BannerPlace: how far across and down the free room the banner stands.
constexpr Vec2 alignments[] = {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}};

class HouseBanner : public Banner {
public:
    HouseBanner(const AdRequest& request, BannerSize size, BannerPlace place) {
        if (request.unitId.empty())
            return;
        LaterAnswers::give(secondsToLoad, [this, size, place, stillWanted = std::weak_ptr(wanted)] {
            // Hiding drops the only strong reference, so an expired token means that the banner
            // was hidden or destroyed and `this` may be gone.
            if (!stillWanted.expired())
                appear(size, place);
        });
    }
    ~HouseBanner() override { hide(); }

    void hide() final {
        wanted.reset();
        if (view)
            view->destroy();
    }

private:
    void appear(BannerSize size, BannerPlace place) {
        view = showProviderScreen("house_banner");
        if (size == BannerSize::fullWidth)
            view->size->x = screenSize.x;
        // The position is the banner's centre and depends on its final width, so the stretching
        // comes first. On a screen 1000 wide, a banner 300 wide lands at 700 * 0.5 + 150 = 500 for
        // the middle, and at 850 for the right edge.
        view->setPosition((screenSize - *view->size) * alignments[static_cast<int>(place)] + *view->size * 0.5f);
    }

    std::shared_ptr<bool> wanted = std::make_shared<bool>();
    Ref<Object> view;
};

class HouseScreen : public FullScreenAd {
public:
    explicit HouseScreen(bool isVideo) : isVideo(isVideo) {}

    void load(const AdRequest& request, AdListener newListener) override {
        listener = std::move(newListener);
        // The flag is set before the listener is told, so the listener may call `show` straight
        // from `loaded`.
        LaterAnswers::give(secondsToLoad, [loaded = loaded, tell = listener, found = !request.unitId.empty()] {
            *loaded = found;
            found ? tell(AdEvent::loaded, "") : tell(AdEvent::failedToLoad, "No ad unit id");
        });
    }

    bool isLoaded() const override { return *loaded; }

    void show() override {
        // Showing uses up the load: a second call does nothing until another load has succeeded.
        if (!std::exchange(*loaded, false))
            return;
        const Ref<Object> screen = showProviderScreen(isVideo ? "house_video" : "house_interstitial");
        screen->get<ProviderSheet>()->onClosed = [tell = listener](bool ranToItsEnd) {
            if (ranToItsEnd)
                tell(AdEvent::rewarded, "");
            tell(AdEvent::closed, "");
        };
        LaterAnswers::give(0, [tell = listener, isVideo = isVideo] {
            tell(AdEvent::opened, "");
            if (isVideo)
                tell(AdEvent::started, "");
        });
    }

private:
    bool isVideo;
    /// Shared with the load that is under way, which may outlive this.
    std::shared_ptr<bool> loaded = std::make_shared<bool>(false);
    AdListener listener;
};

} // namespace

HouseAdvertising::HouseAdvertising() : video(std::make_unique<HouseScreen>(true)) {}

std::unique_ptr<Banner> HouseAdvertising::loadBanner(const AdRequest& request, BannerSize size, BannerPlace place) {
    return std::make_unique<HouseBanner>(request, size, place);
}

std::unique_ptr<FullScreenAd> HouseAdvertising::createInterstitial() {
    return std::make_unique<HouseScreen>(false);
}

} // namespace marvoni
