/*
 * Plays a shop from a price list and a ledger file. After `initialize`, `open` fills the listings,
 * reports to the listener and delivers what an earlier run left pending. A purchase goes from its
 * sheet to `pay`, into the ledger and on to the listener. Answers wait in LaterAnswers, and the
 * listener is checked when they arrive, since `disconnect` may have cleared it meanwhile.
 */
#include "platform/providers/local/TestStore.h"

#include "engine/Stage.h"
#include "engine/content/Data.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "platform/providers/local/ProviderScreens.h"

#include <SDL_platform.h>
#include <random>

namespace marvoni {
namespace {

constexpr const char* priceList = "common/test_store.json";
constexpr float secondsToAnswer = 0.3f;

/// One line for each pending purchase: its transaction and its product.
std::string ledgerFile() {
    return device().dataDirectory() + "/test-store-pending.txt";
}

/// Not from the game's own random source, which a seed can make repeat.
std::string newTransactionId() {
    // The id must hold no space, because a space parts the two words of a ledger line.
    std::random_device entropy;
    return "test-" + std::to_string(entropy()) + '-' + std::to_string(entropy());
}

} // namespace

void TestStore::initialize(StoreListener& newListener, const std::vector<StoreProduct>& products) {
    listener = &newListener;
    LaterAnswers::give(secondsToAnswer, [this, products] { open(products); });
}

void TestStore::open(const std::vector<StoreProduct>& products) {
    if (!listener)
        return;
    const Data list = Data::load(resources(), priceList);
    // A product missing from the price list gets no listing, so `offer` gives null for it and
    // `purchase` refuses it.
    for (const StoreProduct& product : products)
        if (const Data* entry = list["products"].find(product.id))
            listings[product.id] = {(*entry)[0].toString(), {list["currency"].toString(), (*entry)[1].toString()}};
    if (listings.empty())
        return listener->OnInitializeFailed("NoProductsAvailable");
    // The listener learns that the store is ready before any old purchase reaches it.
    listener->OnInitialized();
    readLedger();
    deliverPending();
}

const ProductOffer* TestStore::offer(const std::string& productId) const {
    const auto found = listings.find(productId);
    return found == listings.end() ? nullptr : &found->second.offer;
}

std::string TestStore::platformName() const {
    return SDL_GetPlatform();
}

void TestStore::purchase(const std::string& productId) {
    if (!offer(productId))
        return refuse(productId, "ProductUnavailable");
    const auto& [title, price] = listings.at(productId);
    const Ref<ProviderSheet> sheet = showProviderScreen("test_purchase")->get<ProviderSheet>();
    sheet->title->text = title;
    sheet->detail->text = price.currencyCode + ' ' + price.localisedPrice;
    sheet->onClosed = [this, productId](bool confirmed) {
        confirmed ? pay(productId) : refuse(productId, "UserCancelled");
    };
}

void TestStore::pay(const std::string& productId) {
    // Recorded before it is delivered, so that the purchase survives if the run ends in between.
    pending.push_back({productId, newTransactionId()});
    if (writeLedger())
        return LaterAnswers::give(secondsToAnswer, [this] { deliverPending(); });
    // What could not be recorded is taken back and reported as a failure instead of being
    // delivered.
    pending.pop_back();
    refuse(productId, "PurchasingUnavailable");
}

void TestStore::refuse(const std::string& productId, const std::string& reason) {
    LaterAnswers::give(0, [this, productId, reason] {
        if (listener)
            listener->OnPurchaseFailed(productId, reason);
    });
}

void TestStore::deliverPending() {
    const auto isDelivered = [this](const Purchase& purchase) {
        // Without a listener the purchase counts as undelivered and keeps its place in the ledger.
        return listener && listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete;
    };
    if (std::erase_if(pending, isDelivered) > 0)
        writeLedger();
}

void TestStore::readLedger() {
    // From "test-7-9 gems" come the transaction "test-7-9" and the product "gems". A line that
    // does not split into exactly two words is passed over.
    for (const std::string& line : split(readFile(ledgerFile()).value_or(""), '\n'))
        if (const std::vector<std::string> words = split(line, ' '); words.size() == 2)
            pending.push_back({.productId = words[1], .transactionId = words[0]});
}

// Writes the whole list anew, which is how completed purchases leave the file.
bool TestStore::writeLedger() const {
    std::string lines;
    for (const Purchase& purchase : pending)
        lines += purchase.transactionId + ' ' + purchase.productId + '\n';
    return writeFile(ledgerFile(), lines);
}

} // namespace marvoni
