/*
 * Opens truck shifts and finds the automatic player's next item, one step per call.
 */
#include "playtest/TruckShifts.h"

#include "core/keys/SavedState.h"
#include "playtest/AutoPlayer.h"
#include "truck/MG_GameConstants.h"
#include "truck/MG_GameEconomy.h"
#include "truck/shift/MG_Customer.h"
#include "truck/shift/MG_CustomerManager.h"
#include "truck/shift/MG_Table.h"

#include <algorithm>

namespace marvoni {

Ref<MG_Table> openTruckShift(Player& player, int level) {
    if (!player.isRunning())
        player.bootServices();
    // The truck's services are placed only when none exist yet, and the level data needs them.
    if (!MG_GameEconomy::instance)
        player.place(R"({"prefab": "/truck/prefabs/truck_services"})");
    // Comes before any write, so an unknown level leaves the save untouched.
    if (!MG_GameEconomy::instance->initializeData(level))
        throw std::runtime_error("the truck has no such level");
    SavedValues& save = player.save();
    save.setInt(levelNumber_MG, std::max(save.getInt(levelNumber_MG), level - 1));
    save.setInt(selectedLevelNumber, level);
    save.setString(activeSceneName, MG_GameConstants::shiftScene);
    player.open(MG_GameConstants::shiftScene);
    return findFirst<MG_Table>();
}

// Also answers null when nobody is waiting or the whole order is served.
Ref<Node> reachForNextItem(Player& player, const MG_Table& table) {
    const auto customer = table.customerManager->customerOnTable;
    if (!customer || !customer->isWaiting)
        return nullptr;
    // Served entries stay in the list under a marker, so the first one without it is next.
    const auto wanted = std::ranges::find_if(customer->orderID, [](auto& key) { return key != Figure::orderServed; });
    if (wanted == customer->orderID.end())
        return nullptr;
    const auto item = player.object(*wanted);
    if (Player::canTap(item))
        return item;

    constexpr float longestSwipe = 800;
    const Vec2 middle{screenSize.x / 2, item->position().y};
    // An item 500 right of the middle gives a drag from 250 right to 250 left. At 1200 the swipe
    // stops at 800, and the next call does the rest.
    const Vec2 halfSwipe{std::clamp(middle.x - item->position().x, -longestSwipe, longestSwipe) / 2, 0};
    player.drag(middle - halfSwipe, middle + halfSwipe);
    player.wait(secondsBetweenTaps);
    return nullptr;
}

} // namespace marvoni
