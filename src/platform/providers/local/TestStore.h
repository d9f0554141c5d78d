// A store that charges nothing and says so on its own sheet. Like a real one, it answers later, and keeps a purchase in
// its ledger, to deliver it again in the next run, until the game has called it complete.
#pragma once

#include "platform/providers/Store.h"

#include <map>

namespace marvoni {

class TestStore : public Store {
public:
    void initialize(StoreListener& listener, const std::vector<StoreProduct>& products) override;
    void disconnect() override { listener = nullptr; }
    const ProductOffer* offer(const std::string& productId) const override;
    void purchase(const std::string& productId) override;
    bool restoreTransactions() override { return false; }
    std::string platformName() const override;

private:
    struct Listing {
        std::string title;
        ProductOffer offer;
    };

    void open(const std::vector<StoreProduct>& products);
    void pay(const std::string& productId);
    void refuse(const std::string& productId, const std::string& reason);
    void deliverPending();
    void readLedger();
    bool writeLedger() const;

    StoreListener* listener = nullptr;
    std::map<std::string, Listing> listings;
    std::vector<Purchase> pending;
};

} // namespace marvoni
