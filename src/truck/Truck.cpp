/*
 * Makes the truck's component types known to the registry by name: first the data kept across
 * scenes, then the road map, then the shift. The names are plain strings, so renaming a class does
 * not rename its entry.
 */
#include "truck/Truck.h"

#include "engine/objects/Registry.h"
#include "truck/MG_GameEconomy.h"
#include "truck/MG_ProductsGame.h"
#include "truck/map/MG_Level.h"
#include "truck/map/MG_LevelManager.h"
#include "truck/map/MG_LevelSceneManager.h"
#include "truck/map/MG_LevelUI.h"
#include "truck/shift/MG_CupCakes.h"
#include "truck/shift/MG_Customer.h"
#include "truck/shift/MG_CustomerManager.h"
#include "truck/shift/MG_GameComplete.h"
#include "truck/shift/MG_ItemManager.h"
#include "truck/shift/MG_Table.h"
#include "truck/shift/MG_UiMAnager.h"

namespace marvoni {

void registerTruck(Registry& registry) {
    registry.add<MG_GameEconomy>("MG_GameEconomy");
    registry.add<MG_ProductsGame>("MG_ProductsGame");

    registry.add<MG_Level>("MG_Level");
    registry.add<MG_LevelManager>("MG_LevelManager");
    registry.add<MG_LevelSceneManager>("MG_LevelSceneManager");
    // Where a second type is given, it is the general one that the truck's type specialises, here
    // UI.
    registry.add<MG_LevelUI, UI>("MG_LevelUI");

    registry.add<MG_Table, ShiftController>("MG_Table");
    registry.add<MG_Customer, Figure>("MG_Customer");
    registry.add<MG_CustomerStayPosition, CustomerStayPosition>("MG_CustomerStayPosition");
    registry.add<MG_CustomerManager>("MG_CustomerManager");
    registry.add<MG_ItemManager>("MG_ItemManager");
    registry.add<MG_OrderServingScript>("MG_OrderServingScript");
    registry.add<MG_CupCakes, PatienceAid>("MG_CupCakes");
    registry.add<MG_UiMAnager, ShiftScreen>("MG_UiMAnager");
    registry.add<MG_GameComplete, LevelEnd>("MG_GameComplete");
    // These three have no truck type of their own: the truck's names stand for the shared
    // components. This function does not register those, so they have to be added elsewhere.
    registry.alias("MG_CoolCandiesManager", "CoolCandiesManager");
    registry.alias("MG_TargetedScript", "TargetedScript");
    registry.alias("MG_TimerOrCustomer", "TimerOrCustomer");
}

} // namespace marvoni
