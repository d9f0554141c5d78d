// The shop dialog: coins, gems, packs and ad removal for money, power-ups for gems, and free gems for a video.
// Its host screen opens and closes it.
#pragma once

#include "services/ads/RewardPayee.h"
#include "services/store/Pellim_InAPP.h"
#include "services/store/ShopHost.h"

#include <array>

namespace marvoni {

class Text;

class Shop : public Component, public Pellim_InAPP, public RewardPayee {
public:
    static constexpr int gemsTab = 2;
    static constexpr int powerUpsTab = 3;

    Ref<ShopHost> ui;
    Ref<Object> removeAdsButton;
    /// The tabs' pages, their headers, and a header's look when chosen and when not.
    std::vector<Ref<Object>> gemsAndCoins;
    std::vector<Ref<Image>> coinsAndGemsImages;
    std::array<Picture, 2> whiteAndBlackSprites;
    /// The button that gives free gems for a video.
    Ref<Object> freeCoinsButton;
    Ref<Object> infoDialogue;
    Ref<Text> infoText;
    std::array<Ref<Text>, 8> boostersText;
    /// The shop covers its host's bars, so it shows the balance itself.
    Ref<Text> coinsText;
    Ref<Text> gemsText;
    /// Each label shows the price of the product with the same index.
    std::vector<Ref<Text>> buyButtonPriceText;
    std::vector<std::string> inAppIds;

    void clickOnEnableMode(int number);
    void offButtonOfRemoveAds();
    void clickOnBoostInfo(const std::string& info);
    void clickOnOKbutton();
    void updateBoosterText();
    /// Starts buying any of the store's products.
    void buyBundle(const std::string& id);

    void PurchaseSuccessful(const std::string& sku) override;
    void PurchaseFailed(const std::string& sku) override {}
    void rewardOnRewardedVideo() override;

    void onEnable() override;
    static void describe(Schema<Shop>& schema);

private:
    template <const auto& productId>
    void buyProduct() {
        buyBundle(productId);
    }
    template <int index>
    void buyPack(int price) {
        buyPackForGems(index, price);
    }
    void buyPackForGems(int index, int price);
    void assignPricesFun();
    void showStock();
};

} // namespace marvoni
