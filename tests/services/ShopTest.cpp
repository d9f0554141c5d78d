/*
 * Buys things in the shop as a player would and compares everything owned before and after.
 * owned() puts the balances into one vector, so a test states the change it expects and any other
 * change fails it too. Purchases go through the test store, which keeps paid but unfinished ones
 * in a ledger file, and restart() shows what survived on disk. Some tests hand a purchase to
 * IAP_Manager directly, to reach states that tapping cannot produce.
 */
#include "services/store/Shop.h"
#include "AtTheMenu.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "platform/providers/Providers.h"
#include "services/store/Goods.h"
#include "services/store/IAP_Manager.h"

#include <csignal>
#include <set>
#include <sys/resource.h>

namespace marvoni {
namespace {

const std::string gems = "TotalGemsOfTheGame", coins = "TotalCoins";

/// In the order in which a pack's card shows them.
const std::vector<std::string> powerUps = {"TotalNumberOFInstantBoosts",           "TotalNumberOFNoBurnBoosts",
                                           "TotalNumberOFDoubleCoinsBoosts",       "TotalNumberOFCustomersBoosts",
                                           "TotalNumberOFAutoServeCustomerBoosts", "TotalCandiesOfTheGame",
                                           "NumberOfExtraVailableTimeInSeconds",   "NumberOfExtraVailableCustomers",
                                           "NumberOfSecondChanceAvailable"};

class InTheShop : public AtTheMenu {
protected:
    void SetUp() override {
        AtTheMenu::SetUp();
        tapAndWait("Open shop");
    }

    /// Gems, coins, the power-ups, and whether ads are removed.
    std::vector<int> owned() {
        // Positions matter to the tests: 0 is gems, 1 coins, 2 to 10 the power-ups in their order,
        // and 11 the removal of ads.
        std::vector<int> amounts{stored(gems), stored(coins)};
        for (const std::string& key : powerUps)
            amounts.push_back(stored(key));
        amounts.push_back(stored("isAdsRemoved"));
        return amounts;
    }

    // A card further down its page has to be scrolled into view before its price can be tapped;
    // one outside any ScrollView is tapped where it is. This only opens the purchase or spends the
    // gems; confirming is left to the test.
    void startBuying(const std::string& tab, const std::string& card) {
        player.tap(tab + " tab");
        if (const auto view = player.object(card)->getInParents<ScrollView>())
            view->setValue(view->valueShowing(player.object(card)));
        player.tap(card + "/Price");
    }

    std::string textOf(const std::string& name) { return player.object(name)->get<Text>()->text; }
    std::string ledger() { return player.device.directory + "/test-store-pending.txt"; }
};

TEST_F(InTheShop, EveryProductGrantsExactlyItsRowAtThePriceOnItsCard) {
    // A grant follows the positions of owned() and may stop early: {100} means 100 gems and
    // nothing else, and only "No ads" reaches position 11.
    const struct {
        std::string tab, card;
        std::vector<int> grant;
    } products[] = {
        {"Coins", "500 coins", {0, 500}},
        {"Coins", "1000 coins", {0, 1000}},
        {"Coins", "1500 coins", {0, 1500}},
        {"Coins", "2000 coins", {0, 2000}},
        {"Gems", "100 gems", {100}},
        {"Gems", "250 gems", {250}},
        {"Gems", "500 gems", {500}},
        {"Gems", "750 gems", {750}},
        {"Coins", "No ads", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"Packs", "Starter", {60, 0, 1, 1, 1, 1, 1, 3, 1, 1, 1}},
        {"Packs", "Super Starter", {60, 60, 1, 1, 1, 1, 1, 5, 1, 1, 1}},
        {"Packs", "Economy", {250, 0, 5, 5, 5, 5, 4, 6, 4, 4, 4}},
        {"Packs", "Super Economy", {250, 500, 5, 5, 5, 5, 4, 8, 4, 4, 4}},
        {"Packs", "Mega", {550, 0, 12, 12, 12, 13, 10, 12, 10, 10, 10}},
        {"Packs", "Super Mega", {550, 1000, 12, 12, 12, 13, 10, 14, 10, 10, 10}},
        {"Packs", "World Famous", {2000, 0, 24, 24, 24, 25, 22, 24, 22, 22, 22}},
        {"Packs", "Super World Famous", {2000, 3000, 24, 24, 24, 25, 22, 26, 22, 22, 22}},
    };
    for (const auto& [tab, card, grant] : products) {
        SCOPED_TRACE(card);
        // Taken anew for each product, because the purchases add up in the same save.
        std::vector<int> expected = owned();
        for (std::size_t index = 0; index < grant.size(); ++index)
            expected[index] += grant[index];

        startBuying(tab, card);
        EXPECT_TRUE(player.sees("Test purchase: no money is charged"));
        EXPECT_EQ(textOf(card + "/Label"), textOf("Test purchase/Cost"));
        tapAndWait("Confirm");
        EXPECT_EQ(owned(), expected);
        EXPECT_EQ(textOf("Shop gems number"), std::to_string(stored(gems)));

        if (tab != "Packs")
            continue;
        // What the card promises is rebuilt in the layout of the grant: gems, coins, then the
        // counts in card order. A pack without coins is given a 0, as its card is not asked for an
        // amount. Super Starter gives 60, 60, then 1, 1, 1, 1, 1, 5, 1, 1, 1. A count missing from
        // the card makes the lengths differ.
        std::vector<int> promised{std::stoi(textOf(card + "/Gems/Amount"))};
        promised.push_back(grant[1] > 0 ? std::stoi(textOf(card + "/Coins/Amount")) : 0);
        for (const auto& count : player.objects(card + "/Count"))
            promised.push_back(std::stoi(count->get<Text>()->text));
        EXPECT_EQ(promised, grant);
    }
    EXPECT_FALSE(player.object("No ads/Price")->get<Button>()->interactable);

    const std::vector<int> bought = owned();
    restart();
    EXPECT_EQ(owned(), bought);
}

TEST_F(InTheShop, TheStoreHearsOfSeventeenProductsAndOnlyAdRemovalIsKept) {
    std::set<std::string> ids;
    for (const IDS& product : IAP_Manager::instance->inApp_IDS) {
        SCOPED_TRACE(product.ID);
        // insert() reports false for an ID already in the set, so a product listed twice fails
        // here.
        EXPECT_TRUE(ids.insert(product.ID).second);
        EXPECT_NE(Goods::find(product.ID), nullptr);
        EXPECT_EQ(product.productType == ProductType::NonConsumable, product.ID.ends_with(".removeads"));
    }
    EXPECT_EQ(ids.size(), 17u);
    const std::vector<std::string>& shown = findFirst<Shop>()->inAppIds;
    EXPECT_EQ(std::set(shown.begin(), shown.end()), ids);
}

TEST_F(InTheShop, ACancelledPurchaseChangesNothing) {
    const std::vector<int> before = owned();
    startBuying("Gems", "100 gems");
    tapAndWait("Cancel");
    startBuying("Gems", "100 gems");
    player.back();
    player.wait(1);
    // Back may close only the purchase dialog: the shop has to be open still, with nothing
    // covering it.
    EXPECT_TRUE(Player::canTap(player.object("Close shop")));
    // A cancelled purchase that had been left in the ledger would be granted on this start.
    restart();
    EXPECT_EQ(owned(), before);
}

TEST_F(InTheShop, APurchaseIsGrantedOnceWhereverTheGameIsCutOff) {
    startBuying("Gems", "100 gems");
    // A plain tap, without the wait, stops between the two steps: the payment is in the ledger and
    // the gems are not yet granted.
    player.tap("Confirm");
    const std::string paid = *readFile(ledger());
    ASSERT_EQ(stored(gems), 0);

    restart();
    EXPECT_EQ(stored(gems), 100) << "between the payment and the grant";
    EXPECT_EQ(readFile(ledger()), "");

    // Putting the old ledger back recreates a cut after the gems were saved but before the store
    // was told. The same purchase arrives again and has to be recognised, so the gems stay at 100
    // and do not become 200.
    writeFile(ledger(), paid);
    restart();
    EXPECT_EQ(stored(gems), 100) << "between the grant and the store hearing of it";
    EXPECT_EQ(readFile(ledger()), "");
}

TEST_F(InTheShop, ASlowPaymentOutlivesItsScreen) {
    startBuying("Coins", "500 coins");
    player.tap("Confirm");
    // The shop is left before the payment has come through, so the grant cannot depend on its
    // screen.
    player.open("Loading Scene");
    player.wait(1);
    EXPECT_EQ(stored(coins), 500);
}

TEST_F(InTheShop, APurchaseStaysPendingUntilItsGoodsAreOnDisk) {
    const Purchase purchase{"com.tarvello.marvoni.gems100", "receipt 1"};
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A file size limit of zero makes writes to files fail, much as a full disk would. The hard
    // limit is kept so that the soft one can be raised again afterwards.
    const rlimit full{0, roomy.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it leaves
    // the write to fail with an error.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const PurchaseProcessingResult onAFullDisk = IAP_Manager::instance->ProcessPurchase(purchase);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(onAFullDisk, PurchaseProcessingResult::Pending);
    // The same receipt has to work on the second try: the failed attempt may neither count as
    // granted nor leave gems behind, or the total would not be 100.
    EXPECT_EQ(IAP_Manager::instance->ProcessPurchase(purchase), PurchaseProcessingResult::Complete);
    EXPECT_EQ(stored(gems), 100);
}

/// The store of a platform on which earlier purchases come back only when they are asked for.
struct RestoringStore : Store {
    int requests = 0;

    void initialize(StoreListener&, const std::vector<StoreProduct>&) override {}
    void disconnect() override {}
    const ProductOffer* offer(const std::string&) const override { return nullptr; }
    void purchase(const std::string&) override {}
    // The count doubles as the answer: after the increment it is not zero, so it converts to true.
    bool restoreTransactions() override { return ++requests; }
    std::string platformName() const override { return "Phone"; }
};

TEST_F(InTheShop, RestoringBringsBackAdRemovalAndNothingElse) {
    const Ref<Shop> shop = findFirst<Shop>();
    std::vector<int> expected = owned();
    IAP_Manager::restorePurchases(shop);
    player.wait(1);
    EXPECT_EQ(owned(), expected) << "the test store has nothing to restore";

    RestoringStore store;
    Providers& local = providers();
    // Only the store is exchanged. Both it and phone are local to this test, so the former
    // providers have to be set again before they go out of scope.
    Providers phone{store, local.advertising, local.analytics, local.reminders, local.content};
    setProviders(&phone);
    IAP_Manager::restorePurchases(nullptr);
    IAP_Manager::restorePurchases(shop);
    setProviders(&local);
    // The two calls, one of them without a shop, come to a single request.
    EXPECT_EQ(store.requests, 1);

    player.tap("Coins tab");
    // Plays the part of the store, which hands back the earlier purchase and then reports that it
    // has finished.
    IAP_Manager::instance->ProcessPurchase({"com.tarvello.marvoni.removeads", "on another phone"});
    IAP_Manager::instance->onRestoreTransactionsFinished(true);
    expected.back() = 1;
    EXPECT_EQ(owned(), expected);
    EXPECT_FALSE(player.object("No ads/Price")->get<Button>()->interactable);
}

TEST_F(InTheShop, PowerUpsCostTheirGemsOrLeadToTheGemsTab) {
    // The numbers are positions in powerUps. 5 is left out, as candies have no card here.
    const std::pair<std::string, int> cards[] = {{"Instant cook", 0}, {"No burning", 1},   {"Double coins", 2},
                                                 {"Happy guests", 3}, {"Auto-serve", 4},   {"More time", 6},
                                                 {"More guests", 7},  {"Second chance", 8}};
    for (const auto& [card, powerUp] : cards) {
        SCOPED_TRACE(card);
        const int price = std::stoi(textOf(card + "/Label"));
        // One gem short: nothing may change, and the player is led to the gems instead.
        player.save().setInt(gems, price - 1);
        std::vector<int> expected = owned();
        startBuying("Power-ups", card);
        EXPECT_EQ(owned(), expected);
        EXPECT_TRUE(player.object("Gems page")->isShown());

        player.save().setInt(gems, price);
        // The exact price leaves no gems. The 2 skips gems and coins, so "Auto-serve" with 4 is at
        // position 6, and its stock goes from 0 to 3.
        expected[0] = 0;
        expected[2 + powerUp] = 3;
        startBuying("Power-ups", card);
        EXPECT_EQ(owned(), expected);
        EXPECT_EQ(textOf(card + "/Stock"), "3");
    }
}

TEST_F(InTheShop, OfflineThePricesReadBuy) {
    EXPECT_EQ(textOf("100 gems/Label"), "USD 1.99");
    tapAndWait("Close shop");
    player.device.online = false;
    tapAndWait("Open shop");
    EXPECT_EQ(textOf("100 gems/Label"), "Buy");
}

TEST_F(InTheShop, AVideoPaysTenGemsAsItStartsAndOnlyOnce) {
    startBuying("Gems", "Free gems");
    EXPECT_EQ(stored(gems), 0) << "the video has not loaded yet";
    player.wait(1);
    // The second tap finds the video loaded, and the gems are there at once. Going back and
    // waiting must neither take them away nor pay them again.
    player.tap("Free gems/Price");
    EXPECT_EQ(stored(gems), 10);
    player.back();
    player.wait(5);
    EXPECT_EQ(stored(gems), 10);
    EXPECT_FALSE(player.object("Free gems/Price")->isShown());
}

} // namespace
} // namespace marvoni
