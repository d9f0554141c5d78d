// `playtest gallery`: a picture of every screen and dialog, and of each restaurant's shifts, cards and dishes.
#include "core/GameEconomy.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "platform/providers/local/ProviderScreens.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Cards.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Subcommands.h"
#include "playtest/TruckShifts.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/screens/Dialog.h"
#include "truck/shift/MG_ItemManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fmt/core.h>
#include <set>

namespace marvoni {
namespace {

constexpr float secondsToSettle = 2;
constexpr float secondsUntilAllSeated = 28;
constexpr SavedGame wellOff{.mainLevels = 16, .eventLevels = 4, .truckLevels = 3, .coins = 640, .gems = 38, .stock = 2};

// Makes numbered things of one kind equal: Levels/17 and Levels/18 both become Levels/. Screens
// are told apart and buttons grouped by such names.
std::string withoutDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

// Takes pictures by two paths: restaurant follows a fixed list, while screens mostly hands a
// set-up to explore, which finds further dialogs by pressing buttons. Both end in shot, which
// names and counts the files. The sets of names and looks last as long as the object, so a dialog
// already pictured from one screen is not pictured again from another.
class Gallery {
public:
    Gallery(Player& player, std::string directory) : player(player), directory(std::move(directory)) {
        // The member is meant here, hence this->: the parameter of the same name has already been
        // moved from.
        std::filesystem::create_directories(this->directory);
    }

    int pictures = 0;

    void restaurant(const LevelPlan& plan) {
        const auto name = [&](const std::string& what) { return fmt::format("table{:02}_{}", plan.restaurant, what); };
        player.startOver();
        openShift(player, {plan.first, 1, plan.isEvent});
        player.wait(8);
        shot(name("first_shift"));
        // dishSheets opens shifts of its own, so it has to follow the picture of the current one.
        dishSheets(plan, name("dishes"));

        openBusiestShift(player, plan.restaurant);
        shot(name("busiest_shift"));
        dishSheets(plan, name("finest_dishes"));

        player.startOver();
        // Integer division rounds down: levels 25 to 48 give 36.
        const int halfway = (plan.first + plan.last) / 2;
        writeSave(player, {.mainLevels = halfway, .eventLevels = halfway, .isInEvent = plan.isEvent, .coins = 900});
        player.place(R"({"at": [640, 360], "size": [1280, 720], "Image": {"solid": true, "colour": "#4b3566"}})");
        // The cards have to live until scrollThrough is done, because their destructor takes the
        // window away.
        const CardTable cards(player, plan.restaurant);
        scrollThrough(name("upgrades"));
    }

    void screens() {
        // Returns a set-up instead of running it, because explore repeats it for each route. Game
        // and scene are captured by value, since the inner function runs after this call has
        // returned.
        const auto from = [this](SavedGame game, std::string scene) {
            return [=, this] {
                writeSave(player, game);
                player.open(scene);
            };
        };
        explore("first_start", [this] { player.boot(); });
        explore("menu", from(wellOff, "Main Menu"));
        for (const MapScene& map : mapScenes) {
            // Stops 24 levels short of the map's end, so a map that ends at level 120 is shown
            // with 96 done.
            const int done = map.lastLevel - 24;
            const auto open = from({.mainLevels = done, .eventLevels = done, .isInEvent = map.isEvent}, map.name);
            // These pictures do not go through explore, so the fresh start it would make is made
            // here.
            player.startOver();
            open();
            closeDialogs();
            scrollThrough(map.name);
        }
        explore("map_at_first", from({}, mapScenes[0].name));
        explore("map", [&, this] {
            from(wellOff, mapScenes[0].name)();
            closeDialogs();
        });
        explore("map_upgrades", [&, this] {
            from({.mainLevels = 16, .coins = 400}, mapScenes[0].name)();
            closeDialogs();
            player.tap("Levels/17");
            // The target screen opened by the tap gets time to appear before its Upgrade button is
            // pressed.
            player.wait(secondsToSettle);
            player.tap("Target screen/Upgrade");
        });
        explore("map_empty_handed", [this] {
            writeSave(player, {.mainLevels = 15});
            player.save().setInt(keyValue, 7);
            player.save().setInt(firstTimeGiveAssets, 1);
            player.open(mapScenes[0].name);
            closeDialogs();
        });
        explore("map_at_last", [this] {
            writeSave(player, {.mainLevels = 360, .eventLevels = 150});
            player.save().setInt(isTimerRunningForSpinWheel, 1);
            player.save().setInt(spinWheelTimeToStore, 3600);
            player.open(mainMapFor(360)->name);
        });
        explore("truck_map", from(wellOff, "MG Level Map"));
        explore("truck_reward", from({.truckLevels = 20}, "MG Level Map"));
        truckShifts();

        // Wraps a shift as a set-up for explore: the save is written before the shift opens, and
        // play then brings it to the moment to be pictured.
        const auto shift = [this](ShiftId id, std::function<void()> play) {
            return [=, this] {
                writeSave(player, wellOff);
                openShift(player, id);
                play();
            };
        };
        explore("shift", shift({17, 1}, [this] { player.wait(secondsUntilAllSeated); }));
        explore("won", shift({17, 1}, [this] {
                    autoplay(player);
                    player.wait(8);
                }));
        // Six lost shifts, three jobs at two levels. A closing dialog whose look is already known
        // adds no picture.
        for (int job = 1; job <= 3; ++job)
            for (const int level : {17, 18})
                explore("lost", shift({level, job}, [this] { standIdle(player); }));
    }

private:
    void truckShifts() {
        // Between them, these levels show every shelf.
        for (const int level : {7, 24, 41, 54, 60, 77}) {
            openTruckShift(player, level);
            player.wait(9);
            shot("truck_shift");
        }
        // Plays on in the shift the loop opened last, level 77.
        autoplay(player);
        player.wait(secondsToSettle);
        shot("truck_won");
        openTruckShift(player, 4);
        standIdle(player);
        player.wait(secondsToSettle);
        shot("truck_offer");
        truckItemSheets();
    }

    // Turns a title into a file name and numbers repeats: the second won becomes won_2.png.
    // Counting comes after the replacement, so "a b" and "a_b" share one counter and do not
    // overwrite each other.
    void shot(std::string name) {
        std::ranges::replace(name, ' ', '_');
        std::ranges::replace(name, '/', '_');
        const int number = ++taken[name];
        player.shot(fmt::format("{}/{}{}.png", directory, name, number > 1 ? fmt::format("_{}", number) : ""));
        ++pictures;
    }

    void closeDialogs() {
        // Dialogs that open by themselves shortly after the scene need this wait to be found; the
        // one at the end lets them go before a picture is taken.
        player.wait(secondsToSettle);
        for (const auto dialog : player.find<Dialog>())
            closeDialog(dialog->object());
        player.wait(secondsToSettle);
    }

    void scrollThrough(const std::string& name) {
        player.wait(1);
        const auto view = player.find<ScrollView>().at(0);
        const Vec2 size = view->object()->localBounds().size();
        // Rounding up keeps a step from being longer than the view, so nothing is skipped. A range
        // of 1500 in a view 1280 wide gives three pages, at 0, 0.5 and 1, with 750 between them.
        const int pages = 1 + static_cast<int>(std::ceil(view->range() / (view->vertical ? size.y : size.x)));
        for (int page = 0; page < pages; ++page) {
            // A view with nothing to scroll has one page, and dividing by pages - 1 would then
            // divide by zero.
            view->setValue(pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0);
            shot(name);
        }
    }

    /// The dishes as customers ask for them: copies of real order bubbles' contents, at the size they have there.
    void dishSheets(const LevelPlan& plan, const std::string& name) {
        std::vector<std::string> ids;
        for (const Recipe& recipe : plan.book().recipes())
            if (!recipe.ingredients.empty())
                ids.push_back(recipe.id);
        sheets(name, ids, [&](const std::string& id) { return orderBubbleOf(plan, id); });
    }

    /// Every item of the truck's counter, at its size there, beside its neighbours on the shelf.
    void truckItemSheets() {
        // The keys are gathered in this shift and looked up in it again by sheets, so it has to
        // stay open until the sheets are done.
        openTruckShift(player, truckLevels);
        std::vector<std::string> keys;
        for (const auto item : player.find<MG_OrderServingScript>())
            keys.push_back(item->idOfProduct);
        sheets("truck_items", keys, [this](const std::string& key) { return player.object(key); });
    }

    /// Copies of what `pictureOf` gives for each id, with the id under it, sixty to a sheet.
    void sheets(const std::string& name, const std::vector<std::string>& ids,
                const std::function<Ref<Object>(const std::string&)>& pictureOf) {
        constexpr int columns = 10;
        constexpr int rows = 6;
        // Goes on by a full sheet at a time: 61 ids make two sheets, the second with a single
        // picture.
        for (int first = 0; first < std::ssize(ids); first += columns * rows) {
            const auto sheet = player.place(
                R"({"name": "Sheet", "size": [2560, 1440], "Image": {"solid": true, "colour": "#fffdf7"}})");
            // pictureOf may open a new shift for each id, as orderBubbleOf does, and the
            // half-filled sheet has to outlast that.
            sheet->keepAcrossScenes();
            for (int cell = 0; cell < columns * rows && first + cell < std::ssize(ids); ++cell) {
                // Cell 23 is column 3 of row 2, counted from zero, and so lies at x 448 and y 290.
                const Vec2 spot{64 + 128.0f * static_cast<float>(cell % columns),
                                54 + 118.0f * static_cast<float>(cell / columns)};
                const auto picture = pictureOf(ids[first + cell]);
                // Copied at once, because the original belongs to a shift that the next call of
                // pictureOf may replace.
                const auto copy = picture->cloneUnder(sheet);
                // Under the sheet the copy loses the scale of its former parents. The length of
                // the world x axis holds them all: 0.8 inside a parent at 0.5 gives 0.4.
                copy->setScale(length(picture->worldTransform().xAxis));
                copy->setPosition(spot);
                const auto label =
                    player.place(fmt::format(R"({{"Text": {{"text": "{}", "size": 14}}}})", ids[first + cell]));
                label->setParent(sheet);
                label->setPosition(spot + Vec2{0, 50});
            }
            shot(name);
            // Having been kept across scenes, the sheet would otherwise still be there for later
            // pictures.
            sheet->destroyNow();
        }
    }

    Ref<Object> orderBubbleOf(const LevelPlan& plan, const std::string& dish) {
        openOrder(player, plan.restaurant, dish);
        const auto isWaiting = [](Ref<Customer> customer) { return customer->isWaiting; };
        player.waitUntil([&] { return std::ranges::any_of(player.find<Customer>(), isWaiting); });
        const auto customers = player.find<Customer>();
        // If nobody is waiting, find_if gives the end and at throws instead of reading past the
        // list.
        return customers.at(std::ranges::find_if(customers, isWaiting) - customers.begin())->orders.at(0);
    }

    /// What tells one screen from another: the things on its dialogs and, with none open, the scene.
    std::pair<std::string, std::string> nameAndLook() const {
        // Provider sheets are added after the dialogs, so the last entry, which is the one
        // described, is a sheet whenever one is open.
        std::vector<Ref<Component>> covers = player.find("Dialog");
        for (const auto sheet : player.find<ProviderSheet>())
            covers.push_back(sheet);
        if (covers.empty())
            return {"", sceneName()};
        // A set sorts the names and drops repeats, so neither the order of the parts nor how many
        // there are of a kind changes the look.
        std::set<std::string> parts;
        for (const auto part : covers.back()->getAllInChildren<Component>())
            if (part->isShown())
                parts.insert(withoutDigits(part->name()));
        std::string look = covers.back()->name();
        for (const auto& part : parts)
            look += part;
        return {"_" + covers.back()->name(), look};
    }

    /// The buttons in reach, but only the first few of a long row of them.
    std::vector<Vec2> buttonsWorthTrying() const {
        // Nine buttons Levels/1 to Levels/9 are one kind and give four points. Points are
        // returned, not buttons, because explore replays them after starting over, on newly made
        // objects.
        constexpr int mostOfAKind = 4;
        std::map<std::string, int> kinds;
        std::vector<Vec2> points;
        for (const auto button : player.find<Button>())
            if (const auto point = button->interactable ? Player::pointOn(button) : std::nullopt)
                if (++kinds[withoutDigits(button->path())] <= mostOfAKind)
                    points.push_back(*point);
        return points;
    }

    /// Presses every button, and every button that this brings up, each time from a fresh `setUp`.
    void explore(const std::string& screen, const std::function<void()>& setUp) {
        // The number of taps in the longest route; a screen reached by that many is pictured but
        // not searched for buttons.
        constexpr std::size_t deepest = 4;
        std::string scene;
        // Begins with one empty route, the bare set-up, and works through the queue in order.
        // Shorter routes thus come first, and a dialog is pictured and extended from the shortest
        // way to it. The pop in the loop header also runs after a continue.
        for (std::deque<std::vector<Vec2>> routes{{}}; !routes.empty(); routes.pop_front()) {
            // This reference stays valid while routes are added below, since a deque does not move
            // its elements when it grows at the end.
            const auto& route = routes.front();
            player.startOver();
            setUp();
            player.wait(secondsToSettle);
            // The empty route runs first and fixes the scene; later routes are compared with it.
            scene = route.empty() ? sceneName() : scene;
            for (const Vec2 point : route) {
                player.tap(point);
                player.wait(secondsToSettle);
            }
            // Drops a route that ended the game or led to another scene.
            if (!player.isRunning() || sceneName() != scene)
                continue;
            const auto [name, look] = nameAndLook();
            const bool isNew = seen.insert(look).second;
            // The starting scene is pictured even if its look is known, so each set-up that begins
            // without a dialog gets its own picture.
            if (isNew || (route.empty() && name.empty()))
                shot(screen + name);
            // Just new looks and the starting scene are searched further. A route that opens a
            // dialog and closes it again is back at a known look and ends here, which keeps the
            // search from going round in circles.
            if ((!isNew && !(route.empty() && name.empty())) || route.size() == deepest)
                continue;
            for (const Vec2 point : buttonsWorthTrying())
                routes.emplace_back(route).push_back(point);
        }
    }

    Player& player;
    std::string directory;
    std::map<std::string, int> taken;
    std::set<std::string> seen;
};

} // namespace

// Expects a directory and, if wanted, either the word screens or a restaurant's number to limit
// the work. A second argument that matches neither takes no pictures, and the outcome then fails.
Outcome gallery(Player& player, const Arguments& arguments) {
    if (arguments.empty())
        throw std::runtime_error("the gallery needs a directory");
    Gallery gallery(player, arguments[0]);
    const std::string only = arguments.size() > 1 ? arguments[1] : "";
    if (only.empty() || only == "screens")
        gallery.screens();
    for (const LevelPlan& plan : levelPlans())
        if (only.empty() || only == std::to_string(plan.restaurant))
            gallery.restaurant(plan);
    return {Data::object().set("pictures", gallery.pictures), gallery.pictures > 0};
}

} // namespace marvoni
