// Every kitchen has devices of its own, and each of them has to heed the power-ups.
#include "core/GameEconomy.h"
#include "levels/LevelPlan.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "playtest/cook/Cook.h"
#include "shift/Table.h"
#include "shift/boosts/PowerUp.h"
#include "shift/customers/Customer.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/OrderServingScript.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace marvoni {
namespace {

// The parameter is the restaurant's number. One player opens several shifts in a row, so a test
// can compare runs of the same job.
class PowerUpsInKitchen : public testing::TestWithParam<int> {
protected:
    static constexpr int customerCount = 8;

    /// The first customers of the restaurant's last job. It is won by serving them all, with no clock.
    Ref<Table> openLastJob(int patience = 3000) {
        // The customers are copied out first, because the job they come from is overwritten below.
        const LevelPlan& plan = planOfRestaurant(GetParam());
        return openShift(player, {plan.last, 3, plan.isEvent}, [&](LevelDefinition& job) {
            auto customers = job.levelDataList;
            customers.resize(customerCount);
            // Fields not named here fall back to their defaults, which drops the job's other
            // targets and its clock along with the list of items to unlock.
            job = {.levelNumber = job.levelNumber,
                   .subLevelNumber = job.subLevelNumber,
                   .targetCustomerTime = patience,
                   .totalCustomerOfLevel = customerCount,
                   .gpNumber = job.gpNumber,
                   .levelDataList = customers};
            // Counted after the assignment, which would otherwise wipe the sum. Customers with
            // one, two and three orders add 6.
            for (const auto& orders : customers)
                job.targetDishes += static_cast<int>(orders.size());
        });
    }

    // The power-up is switched on before the automatic player makes its first tap, so it covers
    // the whole run.
    ShiftResult playWith(int powerUp, int patience = 3000) {
        openLastJob(patience)->activePowerUp(powerUp);
        return autoplay(player);
    }

    /// Whether anything on a stove is in that state. What a machine makes, such as shaved ice, is done as it comes.
    bool anyItem(bool CookingItem::*state) const {
        // With nothing on the stoves the answer is false, whichever state is asked for.
        return std::ranges::any_of(player.find<CookingItem>(),
                                   [&](auto item) { return item->occupiesStove && (*item).*state; });
    }

    // A served order no longer carries its dish's name in orderID, so it does not count as ordered
    // here.
    bool isOrdered(const std::string& dish) const {
        return std::ranges::any_of(player.find<Customer>(), [&](auto customer) {
            return customer->isWaiting && std::ranges::count(customer->orderID, dish) > 0;
        });
    }

    Player player;
};

// The plain run is the measure for the others and has to be won first, or the comparisons would
// mean nothing.
TEST_P(PowerUpsInKitchen, MakeAShiftQuickerRicherAndCalmer) {
    openLastJob();
    const ShiftResult plain = autoplay(player);
    ASSERT_TRUE(plain.won) << plain.note;

    const ShiftResult instant = playWith(PowerUp::instantCooking);
    EXPECT_TRUE(instant.won) << instant.note;
    EXPECT_LT(instant.seconds, plain.seconds);

    // The bar is one and a half times the plain coins, in whole numbers: 101 coins make it 151.
    EXPECT_GT(playWith(PowerUp::doubleCoins).coins, plain.coins * 3 / 2);

    // A patience of 6 instead of 3000 has to lose the job without the power-up, otherwise the win
    // with it would prove nothing.
    constexpr int noPatience = 6;
    EXPECT_TRUE(playWith(PowerUp::happyCustomers, noPatience).won);
    openLastJob(noPatience);
    EXPECT_FALSE(autoplay(player).won);
}

// Three rounds share one course, and the round without the power-up shows that the wait is long
// enough to burn the food.
TEST_P(PowerUpsInKitchen, NoBurningKeepsWhatIsLeftOnAStove) {
    // Taken from the pause, it also saves what is already counting towards burning.
    enum When { never, atTheStart, onceCooked };
    for (const When when : {never, atTheStart, onceCooked}) {
        const auto table = openLastJob();
        if (when == atTheStart)
            table->activePowerUp(PowerUp::noBurning);
        const auto cook = cookFor(table);
        // Once something is cooked no more taps are given, since the cook might take the food off
        // the stove before it can burn.
        const auto cookUntilDone = [&] { return anyItem(&CookingItem::isCooked) ? nullptr : cook->nextTap(); };
        // The shift is played in short goes so that the stoves can be looked at in between. After
        // 100 of them the loop gives up and the assertion below fails, instead of the test
        // hanging.
        for (int turn = 0; turn < 100 && !anyItem(&CookingItem::isCooked); ++turn)
            playShift(player, cookUntilDone, 1);
        ASSERT_TRUE(anyItem(&CookingItem::isCooked));
        if (when == onceCooked)
            table->activePowerUp(PowerUp::noBurning);
        player.wait(30);
        // Burnt food no longer counts as cooked, so the two states must swap: burnt and not cooked
        // without the power-up, cooked and not burnt with it.
        EXPECT_EQ(anyItem(&CookingItem::isBurnt), when == never) << "power-up " << when;
        EXPECT_EQ(anyItem(&CookingItem::isCooked), when != never) << "power-up " << when;
    }
}

// The cook does all the work except handing over. Taps that would serve a finished dish are held
// back, so the job can only be won if the power-up serves.
TEST_P(PowerUpsInKitchen, AutoServeHandsOverEveryDish) {
    const auto table = openLastJob();
    table->activePowerUp(PowerUp::autoServe);
    const auto cook = cookFor(table);
    const ShiftResult result = playShift(player, [&]() -> Ref<Node> {
        const auto target = cook->nextTap();
        const auto dish = target ? target->get<OrderServingScript>() : nullptr;
        // A finished dish that nobody waiting has ordered may still be tapped; an empty target
        // means no tap this time.
        const bool wouldServe = dish && dish->isReadyToServe() && isOrdered(dish->idOfProduct);
        return wouldServe ? nullptr : target;
    });
    EXPECT_TRUE(result.won) << result.note << ": " << result.progress << " of " << result.target;
}

// Range leaves out its end, so the tests run for restaurants 1 to 14, and the number ends the
// test's name.
INSTANTIATE_TEST_SUITE_P(Restaurant, PowerUpsInKitchen, testing::Range(1, 15), testing::PrintToStringParamName());

} // namespace
} // namespace marvoni
