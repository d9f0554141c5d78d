// Connects the game to the store: registers its products, starts purchases, and grants each one exactly once.
#pragma once

#include "engine/objects/Component.h"
#include "platform/providers/Store.h"

namespace marvoni {

class Pellim_InAPP;

struct IDS {
    std::string ID;
    ProductType productType = ProductType::Consumable;

    static void describe(Schema<IDS>& schema);
};

class IAP_Manager : public Component, public StoreListener {
public:
    static inline Ref<IAP_Manager> instance;

    std::vector<IDS> inApp_IDS;

    static bool IsInitialized();
    /// Null until the store is ready, and for what it does not sell.
    static const ProductOffer* offer(const std::string& productId);
    /// `context` hears the outcome if it is a Pellim_InAPP and still alive by then.
    static void PurchaseItem(const std::string& sku, Ref<Component> context);
    static void BuyProductID(const std::string& productId);
    static void restorePurchases(Ref<Component> context);
    void InitializePurchasing();

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
    void onRestoreTransactionsFinished(bool success) override;

    void onCreate() override { becomeInstance(instance); }
    void onStart() override;
    void onDestroy() override;
    static void describe(Schema<IAP_Manager>& schema);

private:
    static inline Ref<Component> callbackObj;

    static Pellim_InAPP* listener();
    static void announce(const std::string& sku);

    bool connected = false;
    bool initialized = false;
};

} // namespace marvoni
