// The controller of a shift in the truck. Nothing is cooked: customers queue, and the one in front is handed ready-made
// items. Its coins only measure the target, and never reach the wallet.
#pragma once

#include "shift/ShiftController.h"

namespace marvoni {

class CoolCandiesManager;
class MG_CustomerManager;
class MG_ItemManager;

class MG_Table : public ShiftController {
public:
    Ref<MG_CustomerManager> customerManager;
    Ref<MG_ItemManager> itemManager;
    Ref<CoolCandiesManager> coolCandiesManager;
    /// The strip of views outside the hatch, and where it stands for each level.
    Ref<Object> bg;
    std::vector<int> bgIndexes;
    /// Customers who left angry.
    int thumbsDown = 0;

    std::string levelName(const std::string& separator) const override;
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) override;
    void activePowerUp(int number) override;
    void updateCandies() override;
    void giveFullTimeToAllCustomer() override;
    void sendAllCustomersBack() override;

    static void describe(Schema<MG_Table>& schema);

private:
    void playGame() override;
    Routine startSendingCustomer() override;
    int customersAtOnce() const override { return 5; }
    bool sendCustomerWithOrder() override;
    float secondsToClear() const override { return 1; }
};

} // namespace marvoni
