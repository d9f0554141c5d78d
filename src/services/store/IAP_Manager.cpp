#include "services/store/IAP_Manager.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "platform/providers/Providers.h"
#include "services/store/Goods.h"
#include "services/store/Shop.h"

namespace marvoni {
namespace {

/// Followed by a transaction's id. Saved with the goods, so that a purchase delivered twice is granted once.
constexpr Key grantedPurchase = "GrantedPurchase_";

} // namespace

void IDS::describe(Schema<IDS>& schema) {
    schema.field("ID", &IDS::ID).field("productType", &IDS::productType);
}

void IAP_Manager::describe(Schema<IAP_Manager>& schema) {
    schema.field("inApp_IDS", &IAP_Manager::inApp_IDS);
}

void IAP_Manager::onStart() {
    device().keepScreenOn(true);
    InitializePurchasing();
    logInfo("Init IAP Done");
}

void IAP_Manager::onDestroy() {
    if (connected)
        providers().store.disconnect();
}

bool IAP_Manager::IsInitialized() {
    return instance && instance->initialized;
}

const ProductOffer* IAP_Manager::offer(const std::string& productId) {
    return IsInitialized() ? providers().store.offer(productId) : nullptr;
}

void IAP_Manager::InitializePurchasing() {
    if (IsInitialized())
        return;
    std::vector<StoreProduct> products;
    for (const auto& [id, type] : inApp_IDS)
        if (type == ProductType::Consumable || type == ProductType::NonConsumable)
            products.push_back({id, type});
    connected = true;
    providers().store.initialize(*this, products);
}

void IAP_Manager::OnInitialized() {
    logInfo("OnInitialized: PASS");
    initialized = true;
}

void IAP_Manager::OnInitializeFailed(const std::string& reason) {
    logInfo("OnInitializeFailed InitializationFailureReason:" + reason);
}

void IAP_Manager::PurchaseItem(const std::string& sku, Ref<Component> context) {
    if (!context)
        return;
    callbackObj = context;
    BuyProductID(sku);
}

void IAP_Manager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        logInfo("BuyProductID FAIL. Not initialized.");
    } else if (!offer(productId)) {
        logInfo("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        logInfo("Purchasing product asychronously: '" + productId + "'");
        providers().store.purchase(productId);
    }
}

Pellim_InAPP* IAP_Manager::listener() {
    return dynamic_cast<Pellim_InAPP*>(callbackObj.get());
}

void IAP_Manager::announce(const std::string& sku) {
    // A slow payment may outlive the screen that began it; the one now showing has the bars to refresh.
    if (Pellim_InAPP* screen = listener() ? listener() : findFirst<Shop>().get()) {
        screen->PurchaseSuccessful(sku);
        logInfo("InAppPurchases::callbackObj.PurchaseSuccessful");
    }
}

PurchaseProcessingResult IAP_Manager::ProcessPurchase(const Purchase& purchase) {
    const Goods* goods = Goods::find(purchase.productId);
    if (!goods) {
        logInfo("ProcessPurchase: FAIL. Unrecognized product: '" + purchase.productId + "'");
        return PurchaseProcessingResult::Complete;
    }
    const std::string receipt = grantedPurchase + purchase.transactionId;
    if (!saved().has(receipt)) {
        goods->grant();
        saved().setInt(receipt, 1);
        announce(purchase.productId);
    }
    return saved().commit() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void IAP_Manager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    if (listener())
        listener()->PurchaseFailed(productId);
    logInfo("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + reason);
}

void IAP_Manager::restorePurchases(Ref<Component> context) {
    if (!context)
        return;
    callbackObj = context;
    if (!IsInitialized())
        logInfo("RestorePurchases FAIL. Not initialized.");
    else if (providers().store.restoreTransactions())
        logInfo("RestorePurchases started ...");
    else
        logInfo("RestorePurchases FAIL. Not supported on this platform. Current = " + providers().store.platformName());
}

void IAP_Manager::onRestoreTransactionsFinished(bool success) {
    logInfo(std::string("RestorePurchases continuing: ") + (success ? "true" : "false") +
            ". If no further messages, no purchases available to restore.");
    announce("restored");
}

} // namespace marvoni
