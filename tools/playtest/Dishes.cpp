// `playtest dishes`: makes and serves every dish of a restaurant by taps, and checks what each one pays.
#include "levels/LevelPlan.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "playtest/Subcommands.h"
#include "playtest/cook/Cook.h"
#include "shift/Table.h"

#include <fmt/core.h>

namespace marvoni {
namespace {

constexpr float secondsForADish = 90;

} // namespace

// Gives each recipe that has ingredients a shift of its own, played by the cook's taps. A second
// argument narrows this to one recipe id; an id that matches nothing leaves count at 0, which
// fails the outcome.
Outcome dishes(Player& player, const Arguments& arguments) {
    const LevelPlan& plan = planOfRestaurant(numberArgument(arguments, 0));
    int count = 0;
    int served = 0;
    for (const Recipe& recipe : plan.book().recipes()) {
        if (recipe.ingredients.empty() || (arguments.size() > 1 && recipe.id != arguments[1]))
            continue;
        ++count;
        const auto table = openOrder(player, plan.restaurant, recipe.id);
        const auto cook = cookFor(table);
        // The expected price is taken before the shift is played, then compared with the coins the
        // shift brought in.
        const int price = cook->priceOf(recipe);
        const ShiftResult result = playShift(
            player, [&] { return cook->nextTap(); }, secondsForADish);
        if (!result.won)
            fmt::print("{} was not served\n", recipe.id);
        else if (result.coins != price || price <= 0)
            fmt::print("{} paid {} instead of {}\n", recipe.id, result.coins, price);
        else
            ++served;
    }
    return {Data::object().set("dishes", count).set("served", served), served == count && count > 0};
}

} // namespace marvoni
