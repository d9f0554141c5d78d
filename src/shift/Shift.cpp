#include "shift/Shift.h"

#include "engine/objects/Registry.h"
#include "shift/Table.h"
#include "shift/boosts/Boosts.h"
#include "shift/boosts/BoostsManager.h"
#include "shift/boosts/PowerUp.h"
#include "shift/cards/Cards.h"
#include "shift/customers/CoolCandies.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "shift/customers/CustomerStayPosition.h"
#include "shift/customers/OrderBubble.h"
#include "shift/hud/CoinsAnimation.h"
#include "shift/hud/Combo.h"
#include "shift/hud/MISCL.h"
#include "shift/hud/TargetedScript.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/kitchen/Kitchen.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/GameComplete.h"
#include "shift/screens/LoadingPanel.h"
#include "shift/screens/UiMAnager.h"

namespace marvoni {

void registerShift(Registry& registry) {
    registerKitchen(registry);
    registerCards(registry);

    registry.add<ShiftController>("ShiftController");
    registry.add<Table, ShiftController>("Table");

    registry.add<Figure>("Figure");
    registry.add<Customer, Figure>("Customer");
    registry.add<CustomerManager>("CustomerManager");
    registry.add<CustomerStayPosition>("CustomerStayPosition");
    registry.add<OrderBubble>("OrderBubble");
    registry.add<IngridientName>("IngridientName");
    registry.add<PatienceAid>("PatienceAid");
    registry.add<CoolCandies, PatienceAid>("CoolCandies");
    registry.add<Candy, CoolCandies>("Candy");
    registry.add<CupCakes, CoolCandies>("CupCakes");
    registry.add<CoolCandiesManager>("CoolCandiesManager");

    registry.add<TargetedScript>("TargetedScript");
    registry.add<TimerOrCustomer>("TimerOrCustomer");
    registry.add<Combo>("Combo");
    registry.add<CoinsAnimation>("CoinsAnimation");
    registry.add<MISCL>("MISCL");

    registry.add<Dialog>("Dialog");
    registry.add<LoadingPanel>("LoadingPanel");
    registry.add<UI, ShopHost>("UI");
    registry.add<ShiftScreen, UI>("ShiftScreen");
    registry.add<UiMAnager, ShiftScreen>("UiMAnager");
    registry.add<LevelEnd>("LevelEnd");
    registry.add<GameComplete, LevelEnd>("GameComplete");

    registry.add<BoostsManager>("BoostsManager");
    registry.add<Boosts>("Boosts");
    for (int index = 0; const PowerUp& kind : powerUps)
        registry.row<Boosts>(kind.buttonType, "Boosts", [own = index++](Boosts& button) { button.powerUpIndex = own; });
}

} // namespace marvoni
