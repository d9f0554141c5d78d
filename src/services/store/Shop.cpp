#include "services/store/Shop.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "core/keys/StoreProducts.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/store/Goods.h"
#include "services/store/IAP_Manager.h"

namespace marvoni {
namespace {

constexpr int gemsPerVideo = 10;
constexpr Colour soldOutTint{0.5f, 0.5f, 0.5f};

struct PowerUpPack {
    Counter stock;
    int GameEconomy::*size;
};

/// In the order of the stock labels.
constexpr PowerUpPack packs[] = {
    {SET_GET_TOTAL_BOOST_INSTANT_COOK, &GameEconomy::instantBoostPack},
    {SET_GET_TOTAL_BOOST_NO_BURN, &GameEconomy::noBurntBoostPack},
    {SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, &GameEconomy::noAngryBoostPack},
    {SET_GET_TOTAL_BOOST_DOUBLE_COINS, &GameEconomy::doubeleCoinsBoostPack},
    {SET_GET_TOTAL_EXTRA_CUSTOMER, &GameEconomy::extraCustomerPack},
    {SET_GET_TOTAL_EXTRA_TIME_SECONDS, &GameEconomy::extraTimePack},
    {SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, &GameEconomy::autoServeBoostPack},
    {SET_GET_TOTAL_SECOND_CHANCE, &GameEconomy::secondChancePack},
};

} // namespace

void Shop::describe(Schema<Shop>& schema) {
    schema.link("ui", &Shop::ui)
        .field("removeAdsButton", &Shop::removeAdsButton)
        .field("gemsAndCoins", &Shop::gemsAndCoins)
        .field("coinsAndGemsImages", &Shop::coinsAndGemsImages)
        .field("whiteAndBlackSprites", &Shop::whiteAndBlackSprites)
        .field("freeCoinsButton", &Shop::freeCoinsButton)
        .field("infoDialogue", &Shop::infoDialogue)
        .field("infoText", &Shop::infoText)
        .field("boostersText", &Shop::boostersText)
        .field("coinsText", &Shop::coinsText)
        .field("gemsText", &Shop::gemsText)
        .field("buyButtonPriceText", &Shop::buyButtonPriceText)
        .field("inAppIds", &Shop::inAppIds)
        .action("clickOnEnableMode", &Shop::clickOnEnableMode)
        .action("clickOnBoostInfo", &Shop::clickOnBoostInfo)
        .action("clickOnOKbutton", &Shop::clickOnOKbutton)
        .action("updateBoosterText", &Shop::updateBoosterText)
        .action("BuyCoins500", &Shop::buyProduct<coinPackOf500>)
        .action("BuyCoins1000", &Shop::buyProduct<coinPackOf1000>)
        .action("BuyCoins1500", &Shop::buyProduct<coinPackOf1500>)
        .action("BuyCoins2000", &Shop::buyProduct<coinPackOf2000>)
        .action("BuyGems100", &Shop::buyProduct<gemsPackOf100>)
        .action("BuyGems250", &Shop::buyProduct<gemsPackOf250>)
        .action("BuyGems500", &Shop::buyProduct<gemsPackOf500>)
        .action("BuyGems750", &Shop::buyProduct<gemsPackOf750>)
        .action("BuyRemoveAds", &Shop::buyProduct<removeAds>)
        .action("buyBundle", &Shop::buyBundle)
        .action("buyInstantBoost", &Shop::buyPack<0>)
        .action("buyNoBurntBoost", &Shop::buyPack<1>)
        .action("buyNoAngryCustomerBoost", &Shop::buyPack<2>)
        .action("buydoubleCurrencyBoost", &Shop::buyPack<3>)
        .action("buyExtraCustomerBoost", &Shop::buyPack<4>)
        .action("buyExtraTimeInSecondsBoost", &Shop::buyPack<5>)
        .action("buyAutoServeBoost", &Shop::buyPack<6>)
        .action("buySecondChanceBoost", &Shop::buyPack<7>);
}

// At every opening, since the wheel and the power-up dialogs change the stock too, and the store may be ready by now.
void Shop::onEnable() {
    offButtonOfRemoveAds();
    showStock();
    assignPricesFun();
}

void Shop::offButtonOfRemoveAds() {
    if (!removeAdsButton)
        return;
    const bool removed = economy().getPreffrenceValue(isRemoveAds) != 0;
    removeAdsButton->image()->colour = removed ? soldOutTint : Colour();
    if (removed)
        removeAdsButton->get<Button>()->interactable = false;
}

void Shop::showStock() {
    coinsText->setNumber(economy().get(SET_GET_TOTAL_COINS_OF_GAME));
    gemsText->setNumber(economy().get(SET_GET_TOTAL_GEMS_OF_GAME));
    for (std::size_t index = 0; index < boostersText.size(); ++index)
        boostersText[index]->setNumber(economy().get(packs[index].stock));
}

void Shop::assignPricesFun() {
    const bool reachable = device().isNetworkReachable();
    for (std::size_t index = 0; index < buyButtonPriceText.size(); ++index) {
        const ProductOffer* offer = reachable ? IAP_Manager::offer(inAppIds.at(index)) : nullptr;
        buyButtonPriceText[index]->text = offer ? offer->currencyCode + ' ' + offer->localisedPrice : "Buy";
    }
}

void Shop::clickOnEnableMode(int number) {
    sounds().buttonSound();
    for (int tab = 0; tab < std::ssize(gemsAndCoins); ++tab) {
        coinsAndGemsImages.at(tab)->picture = whiteAndBlackSprites[tab == number ? 0 : 1];
        gemsAndCoins[tab]->setActive(tab == number);
    }
}

void Shop::buyBundle(const std::string& id) {
    sounds().buttonSound();
    IAP_Manager::PurchaseItem(id, this);
}

void Shop::PurchaseSuccessful(const std::string& sku) {
    const Goods* goods = Goods::find(sku);
    if (!goods)
        return;
    if (goods->removesAds)
        return offButtonOfRemoveAds();
    const bool isPack = goods->candies > 0;
    if (goods->coins > 0 || isPack) {
        sounds().coinsAddSound();
        ui->showCoins();
    }
    if (goods->gems > 0) {
        sounds().coinsAddSound();
        ui->showGems();
    }
    showStock();
}

void Shop::buyPackForGems(int index, int price) {
    sounds().buttonSound();
    if (economy().get(SET_GET_TOTAL_GEMS_OF_GAME) < price) {
        clickOnEnableMode(gemsTab);
    } else {
        economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, price);
        economy().add(packs[index].stock, economy().*packs[index].size);
        showStock();
    }
    ui->showGems();
}

void Shop::rewardOnRewardedVideo() {
    economy().add(SET_GET_TOTAL_GEMS_OF_GAME, gemsPerVideo);
    showStock();
    ui->showGems();
    sounds().coinsAddSound();
    freeCoinsButton->hide();
}

void Shop::clickOnBoostInfo(const std::string& info) {
    infoText->text = info;
    sounds().buttonSound();
    sounds().popUpSound();
    infoDialogue->parent()->show();
    infoDialogue->show();
    // In a shift the shop is open while the game stands still.
    pulse(infoDialogue, 1.2f, 0.2f, 1, 0.2f).realTime();
}

void Shop::clickOnOKbutton() {
    sounds().buttonSound();
    sounds().popUpSound();
    infoDialogue->parent()->hide();
    infoDialogue->hide();
}

void Shop::updateBoosterText() {
    ui->updateBoosterText();
}

} // namespace marvoni
