// What a screen implements to hear how the purchases that it started have ended.
#pragma once

#include <string>

namespace marvoni {

class Pellim_InAPP {
public:
    /// The goods have been granted and saved by now.
    virtual void PurchaseSuccessful(const std::string& sku) = 0;
    virtual void PurchaseFailed(const std::string& sku) = 0;

protected:
    ~Pellim_InAPP() = default;
};

} // namespace marvoni
