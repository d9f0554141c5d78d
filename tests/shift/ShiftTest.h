// A fixture for stories about the customers' side of a shift. They take place at the grill, on a level of the story's
// own, and people order juice, which makes itself.
#pragma once

#include "core/GameEconomy.h"
#include "playtest/Player.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/kitchen/ReadyToServeItems.h"
#include "shift/screens/Dialog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace marvoni {

class ShiftTest : public testing::Test {
protected:
    static constexpr int juicePrice = 6;

    ShiftTest() {
        player.bootServices();
        save().setInt(upgradeTable1JuicerMachine, 2);
        save().setInt(totalEnergy, 5);
        save().setInt(isRemoveAds, 1);
    }

    /// Opens level 12, job 2, with a customer for each of those numbers of juices.
    void play(LevelDefinition level, const std::vector<int>& juices) {
        level.levelNumber = level.levelNumber ? level.levelNumber : 12;
        level.subLevelNumber = 1;
        for (const int count : juices)
            level.levelDataList.emplace_back(count, "T1_D1");
        static_cast<LevelDefinition&>(economy()) = level;
        player.open("Table 1");
    }

    SavedValues& save() { return player.save(); }
    int stored(const std::string& key) { return save().getInt(key); }
    Table& table() { return *findFirst<Table>(); }
    int clock() { return findFirst<TimerOrCustomer>()->totalToDecrease; }
    const std::vector<Ref<Customer>>& seated() { return table().customerManager->customerOnTableList; }
    bool isOpen(const std::string& dialog) { return isDialogOpen(player.object(dialog)); }

    void await(const std::function<bool()>& condition, float mostSeconds = 120) {
        if (!player.waitUntil(condition, mostSeconds))
            throw std::runtime_error("it never happened");
    }
    /// Until it has opened and settled.
    void awaitDialog(const std::string& dialog) {
        await([&] { return isOpen(dialog) && !isAnimating(player.object(dialog)); });
        player.step();
    }
    Ref<Customer> awaitOrder(std::size_t place = 0) {
        await([&] { return seated().size() > place && seated()[place]->isWaiting; });
        return seated()[place];
    }

    Ref<ReadyToServeItems> readyJuice() {
        for (const auto& juice : player.find<ReadyToServeItems>())
            if (juice->isDrink && juice->isClickable && Player::canTap(juice))
                return juice;
        return nullptr;
    }
    void serveJuice() {
        await([&] { return bool(readyJuice()); });
        player.tap(readyJuice());
    }
    /// Serves the customer who was seated first, and waits until they have paid.
    void serveCustomer() {
        const auto customer = awaitOrder();
        for (auto left = customer->orderID.size(); left > 0; --left)
            serveJuice();
        await([&] { return !customer->isWaiting; });
    }
    void doubleTap(const std::string& name) {
        const Vec2 point = player.object(name)->position();
        player.tap(point);
        player.wait(0.1f);
        player.tap(point);
    }

    Player player;
};

} // namespace marvoni
