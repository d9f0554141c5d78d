// Some machines can also be driven by the clips of their scene: a batch at once, and their taps switched off and on.
#include "KitchenTest.h"
#include "engine/objects/Registry.h"
#include "shift/kitchen/Maker.h"

#include <numeric>

namespace marvoni {
namespace {

class MachineInAClip : public KitchenTest {
protected:
    /// What an event of a clip does: it calls one of the machine's actions by name. False when it has none of that
    /// name.
    bool callFromClip(Ref<Maker> machine, const std::string& name) {
        for (const ActionInfo& action : machine->type().implementation->description.actions) {
            if (name != action.name)
                continue;
            action.call(*machine, Action{.target = machine});
            return true;
        }
        return false;
    }
};

TEST_F(MachineInAClip, HandsOutABatchAtOnceAndSwitchesItsTapsOffAndOn) {
    struct Machine {
        int restaurant;
        int level;
        std::string order;
        std::string name;
        std::string holder;
        /// How many items the kitchen has for a level to unlock.
        int unlockables;
    };
    const Machine machines[] = {
        {2, 30, "T2_C1", "Press", "Cup holder 1", 5},
        {3, 70, "T3_C1", "Table3 Ice Cream Maker", "Cup holder 1", 14},
        {3, 70, "T3_D1", "Table3 Pie Oven", "Pie holder 1", 14},
        {14, 112, "T14_A1", "Steak grill", "Steak holder 1", 11},
        {14, 112, "T14_D1", "Table14 Ice Cream Churn", "Ice cream holder 1", 11},
    };
    setSaved(GameConstants::levelNumber, 300);
    setSaved(GameConstants::levelNumber + event1Name, 112);
    for (const Machine& each : machines) {
        SCOPED_TRACE(each.name);
        unlockItems.resize(each.unlockables);
        std::iota(unlockItems.begin(), unlockItems.end(), 0);
        startShift(each.restaurant, each.level, {{each.order}});
        const auto machine = the<Maker>(each.name);
        ASSERT_TRUE(callFromClip(machine, "disableTouch"));
        player.tap(machine);
        EXPECT_FALSE(machine->isWorking) << "it takes no taps";

        ASSERT_TRUE(callFromClip(machine, "serveCakeAuto"));
        EXPECT_FALSE(machine->isWorking);
        player.wait(1);
        EXPECT_TRUE(inHolder(each.holder));

        ASSERT_TRUE(callFromClip(machine, "enableTouch"));
        player.tap(machine);
        EXPECT_TRUE(machine->isWorking);
    }
}

} // namespace
} // namespace marvoni
