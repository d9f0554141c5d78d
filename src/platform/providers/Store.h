// What the game needs of an in-app purchase service. Every answer comes later, on the frame thread.
#pragma once

#include <string>
#include <vector>

namespace marvoni {

enum class ProductType { Consumable, NonConsumable };

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductOffer {
    std::string currencyCode;
    /// In the device's number format.
    std::string localisedPrice;
};

struct Purchase {
    std::string productId;
    /// Tells one payment from another, and stays the same when a purchase is delivered again.
    std::string transactionId;
};

/// A purchase that is left pending is delivered again, at the latest in the next run.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
    virtual void onRestoreTransactionsFinished(bool success) = 0;
};

class Store {
public:
    virtual ~Store() = default;

    /// The listener hears from the store until `disconnect`.
    virtual void initialize(StoreListener& listener, const std::vector<StoreProduct>& products) = 0;
    virtual void disconnect() = 0;
    /// Null when the product is unknown or not for sale.
    virtual const ProductOffer* offer(const std::string& productId) const = 0;
    virtual void purchase(const std::string& productId) = 0;
    /// Starts delivering earlier purchases again. False on a platform whose store does that by itself.
    virtual bool restoreTransactions() = 0;
    virtual std::string platformName() const = 0;
};

} // namespace marvoni
