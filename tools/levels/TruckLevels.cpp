#include "levels/TruckLevels.h"

#include "engine/Geometry.h"
#include "engine/Random.h"
#include "levels/Shifts.h"
#include "shift/Targets.h"
#include "truck/MG_GameConstants.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

/// From one customer's last item to the next one's order.
constexpr float secondsToMoveUp = 2.1f;
// What it takes a person to find an item and tap it.
constexpr float secondsToTap = 0.5f;
constexpr float secondsPerShelf = 0.38f;
// Anger comes at half of a customer's patience, and the first who leaves breaks the side target.
constexpr float patienceWhenMoodCounts = 1.6f;
/// On the level that brings it.
constexpr float shareOfNewShelf = 0.6f;

class TruckDesigner {
public:
    TruckDesigner(const Data& plan, const Data& shelves, int level)
        : plan(plan), shelves(shelves), level(level), random(9'000'000 + level) {
        for (const Data& first : plan["newShelfAt"]) {
            shelvesOnShow += first.toInt() <= level;
            hasNewShelf |= first.toInt() == level;
        }
    }

    LevelDefinition design() {
        LevelDefinition shift{.gpNumber = shelvesOnShow - 1};
        const int mainTarget = level % 3;
        if (level > 5 && level % 5 == 3)
            shift.sideTarget = SideTarget::nobodyAngry;
        const bool moodCounts = mainTarget == MainTarget::thumbsUp || shift.sideTarget != SideTarget::none;
        shift.targetCustomerTime = whole(ramp("customerTime") * (moodCounts ? patienceWhenMoodCounts : 1) / 3) * 3;

        const int counted = whole(ramp("customers"));
        addCustomers(shift, counted);
        if (mainTarget == MainTarget::coins)
            shift.targetCoins = whole(float(coins) * ramp("targetShare") / 5) * 5;
        else if (mainTarget == MainTarget::dishes)
            shift.targetDishes = whole(float(items) * ramp("targetShare"));
        else
            shift.targetThumbsUp = whole(float(counted) * (ramp("targetShare") - 0.1f));

        // With a clock, more customers wait in the wings than the target counts on.
        if (level > 2 && level % 2 == 0) {
            const float secondsPerItem = (secondsToTap + secondsPerShelf * float(shelvesInPlay())) * ramp("clockSlack");
            shift.targetTime = whole((float(counted) * secondsToMoveUp + float(items) * secondsPerItem) / 5) * 5;
            addCustomers(shift, counted * 3 / 2);
        }
        return shift;
    }

private:
    static int whole(float value) { return int(std::lround(value)); }

    float ramp(const char* figure) const {
        const float progress = float(level - 1) / (plan["levels"].toFloat() - 1);
        return mix(plan[figure][0].toFloat(), plan[figure][1].toFloat(), progress);
    }

    int shelvesInPlay() const { return std::min(whole(ramp("shelvesInPlay")), shelvesOnShow); }

    void addCustomers(LevelDefinition& shift, int count) {
        while (std::ssize(shift.levelDataList) < count) {
            auto& order = shift.levelDataList.emplace_back();
            // Orders vary, but their sum keeps to the plan, so that no level is much lighter than the one before.
            const float due = ramp("itemsPerOrder") * float(shift.levelDataList.size()) - float(items);
            order.resize(std::clamp(whole(due + float(random.below(-7, 8)) / 10), 1, 3));
            std::ranges::generate(order, [this] { return nextItem(); });
        }
    }

    std::string nextItem() {
        const int reach = hasNewShelf && random.chance(shareOfNewShelf) ? 1 : shelvesInPlay();
        const Data& shelf = shelves[random.below(shelvesOnShow - reach, shelvesOnShow)];
        ++items;
        coins += shelf["price"].toInt();
        return MG_GameConstants::keyOf(shelf["restaurant"].toInt(), 1 + random.below(0, shelf["items"].toInt()));
    }

    const Data& plan;
    const Data& shelves;
    int level;
    Random random;
    int shelvesOnShow = 0;
    bool hasNewShelf = false;
    // What the customers so far have ordered.
    int items = 0;
    int coins = 0;
};

} // namespace

Data truckLevelFile(const Resources& content) {
    const Data plan = Data::load(content, "truck/levels.json");
    const Data shelves = Data::load(content, "truck/prefabs/shelves.json")["children"][0]["repeat"];
    Data levels = Data::array().add(Data::array());
    for (int level = 1; level <= plan["levels"].toInt(); ++level) {
        Data entry = toLevelFileEntry(TruckDesigner(plan, shelves, level).design());
        entry.begin()->take("Key");
        entry.begin()->take("Unlock Items");
        levels.add(std::move(entry));
    }
    return levels;
}

} // namespace marvoni
