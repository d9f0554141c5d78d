/*
 * Lays out a map's road from left to right as nested Data objects, one screen-wide stretch after
 * another. buildRoad first adds up the full width, because every scroll value depends on it, then
 * has RoadBuilder append each restaurant in turn. The builder's left edge moves on with each
 * stretch, and ground, scenery, buttons and gift boxes are placed relative to it. They collect in
 * separate layers, which road and route assemble once all restaurants are in.
 */
#include "levels/Roads.h"

#include "engine/Geometry.h"
#include "services/bundles/BundleScenes.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

constexpr int levelsPerStretch = 10;
/// The straight piece at either end, where the signposts to other maps stand.
constexpr float endWidth = 320;
constexpr float roadHeight = 480;
/// Every second stretch has a gift box, which hides these of its levels, counted from 0.
constexpr int firstHidden = 5;
constexpr int lastHidden = 7;

// How far above its feet a drawing's centre lies.
constexpr float buildingRise = 134;
constexpr float tallPropRise = 88;
constexpr float smallPropRise = 38;

Vec2 pointOf(const Data& pair) {
    return {pair[0].toFloat(), pair[1].toFloat()};
}

Data pairOf(Vec2 point) {
    Data pair = Data::array();
    pair.add(std::round(point.x));
    pair.add(std::round(point.y));
    return pair;
}

Data picture(const std::string& name, Vec2 at) {
    return Data::object().set("Image", name).set("at", pairOf(at));
}

Data instance(const char* prefab, Vec2 at, Data parameters) {
    return Data::object().set("prefab", prefab).set("at", pairOf(at)).set("with", std::move(parameters));
}

Data group(const char* name, Data children) {
    return Data::object().set("name", name).set("children", std::move(children));
}

/// Place `index` of `count` spread along a stretch. With fewer levels than stops it lies on a curve through them.
Vec2 placeAlong(const Data& stops, int index, int count) {
    // Maps the levels evenly onto the stops: with 5 stops and 9 levels, index 3 gives 3 * 4 / 8 =
    // 1.5, halfway between stops 1 and 2. With as many levels as stops, each lands exactly on its
    // own. The count must be at least 2.
    const float position = float(index * (stops.size() - 1)) / float(count - 1);
    const int before = int(position);
    const float t = position - float(before);
    // Beyond either end the outermost stop is repeated, so the curve needs no extra points.
    const auto stop = [&](int offset) { return pointOf(stops[std::clamp(before + offset, 0, stops.size() - 1)]); };
    // Measures how sharply the stops turn at both ends of the piece; evenly spaced stops in a line
    // give zero.
    const Vec2 bend = mix(stop(0) * 2 - stop(-1) - stop(1), stop(1) * 2 - stop(0) - stop(2), t);
    // The added term vanishes at t = 0 and t = 1, so the curve passes through the stops. For
    // heights 0, 40, 40, 0 the bend is 40, and the middle lies at 40 + 40 / 8 = 45.
    return mix(stop(0), stop(1), t) + bend * (t * (1 - t) / 2);
}

// Rounds up: 10 levels take one stretch and 11 take two. The total width and the laying of
// stretches both rely on this count, so they must go on sharing it.
int stretchesOf(const LevelSpan& span) {
    return (span.last - span.first) / levelsPerStretch + 1;
}

// Calls to addRestaurant must come in road order, since each begins where the last one stopped.
// The plan is held by reference and has to outlive the builder.
class RoadBuilder {
public:
    RoadBuilder(const Data& plan, float width) : plan(plan), width(width) {}

    void addRestaurant(int number, const LevelSpan& levels, bool isFirst, bool isLast) {
        restaurant = number;
        span = levels;
        land = &plan["lands"][std::to_string(number)];
        // The land is centred half a screen before the first stretch, keeping the spacing of the
        // other land pictures, while the road's end piece is centred in its own narrower strip.
        if (isFirst)
            addEnd(left - screenSize.x / 2, left - endWidth / 2);
        else
            borders.add(picture("border", {left, screenSize.y / 2}));
        // Needs the new land, and the left edge before the stretches move it.
        addRouteStop();

        int level = span.first;
        for (int index = 0, stretches = stretchesOf(span); index < stretches; ++index) {
            // The counter runs on across restaurants, so a new one continues the cycle of
            // stretches instead of restarting it.
            const Data& stretch = plan["stretches"][stretchesLaid++ % plan["stretches"].size()];
            // Shares out the levels that are left, rounding up. Levels 1 to 25 on three stretches
            // give 9, then 8, then 8.
            const int count = (span.last - level) / (stretches - index) + 1;
            addGround(left + screenSize.x / 2, stretch["picture"].toString(), left + screenSize.x / 2);
            addScenery(stretch, index);
            addLevels(stretch["stops"], level, count, index % 2 == 1);
            level += count;
            left += screenSize.x;
        }
        if (isLast)
            addEnd(left + screenSize.x / 2, left + endWidth / 2);
    }

    Data route() const {
        return instance("route_bar", {}, Data::object().set("length", plan["routeLength"]).set("stops", routeStops));
    }

    Data road() const {
        Data layers = Data::array();
        layers.add(group("Lands", lands));
        layers.add(group("Paving", paving));
        layers.add(group("Borders", borders));
        layers.add(group("Scenery", scenery));
        layers.add(group("Road start", Data::array()).set("at", pairOf({endWidth / 2, roadHeight})));
        layers.add(group("Road end", Data::array()).set("at", pairOf({width - endWidth / 2, roadHeight})));
        layers.add(group("Gifts", gifts));
        // Gift boxes refer to their buttons as "Levels/" plus the number, so this name and the one
        // in addLevels must agree.
        layers.add(group("Levels", buttons));
        return group("Road", layers).set("size", pairOf({width, screenSize.y})).set("pivot", pairOf({0, 0}));
    }

private:
    // Gives the scroll position, from 0 to 1, that puts x in the middle of the screen. Within half
    // a screen of either end it stays at the limit. The two end pieces make the road wider than
    // the screen, so the divisor is positive.
    float scrollValueCentring(float x) const {
        return std::clamp((x - screenSize.x / 2) / (width - screenSize.x), 0.f, 1.f);
    }

    void addRouteStop() {
        // Aims for a view whose left edge lies one end piece before the restaurant. For the first
        // restaurant that is the very start of the road, scroll 0.
        const float scroll = scrollValueCentring(left - endWidth + screenSize.x / 2);
        // Stops are measured from the middle of the bar: on a length of 400, scroll 0.25 lies at
        // -100.
        routeStops.add(instance("route_stop", {(scroll - 0.5f) * plan["routeLength"].toFloat(), 0},
                                Data::object().set("building", (*land)["buildings"][0]).set("scroll", scroll)));
    }

    void addGround(float landX, const std::string& road, float roadX) {
        lands.add(picture("lands/" + (*land)["land"].toString(), {landX, screenSize.y / 2}));
        paving.add(picture(road + "+" + (*land)["road"].toString(), {roadX, roadHeight}));
    }

    void addEnd(float landX, float roadX) {
        addGround(landX, "roads/road_end", roadX);
        scenery.add(picture("props/" + (*land)["small"][0].toString(), {roadX, 620 - smallPropRise}));
    }

    void addScenery(const Data& stretch, int index) {
        // By the height of their feet, so that what stands nearer is drawn later.
        std::multimap<float, Data> standing;
        const auto stand = [&](const std::string& name, const Data& spot, float rise) {
            const Vec2 feet = pointOf(spot);
            standing.emplace(feet.y, picture(name, {left + feet.x, feet.y - rise}));
        };
        // Only a restaurant's last stretch can have the board, and only if its land gives a place
        // for it.
        const Data* board = index + 1 == stretchesOf(span) ? land->find("board") : nullptr;
        if (board)
            standing.emplace(pointOf(*board).y,
                             instance("coming_up_board", pointOf(*board) + Vec2{left, 0}, Data::object()));
        const auto scatter = [&](const char* kind, float rise) {
            const Data& props = (*land)[kind];
            // Each stretch starts two props further on, so neighbours need not show the same ones.
            // A spot taken by the board is skipped without using up a prop.
            int next = index * 2;
            for (const Data& spot : stretch[kind])
                if (!board || pointOf(spot) != pointOf(*board))
                    stand("props/" + props[next++ % props.size()].toString(), spot, rise);
        };
        stand("buildings/" + (*land)["buildings"][index % 2].toString(), stretch["landmark"], buildingRise);
        scatter("tall", tallPropRise);
        scatter("small", smallPropRise);
        for (auto& [feet, object] : standing)
            scenery.add(std::move(object));
        // The name stands at every other landmark, beginning with the first. It is added after the
        // sorted objects, so it is drawn over them.
        if (index % 2 == 0)
            scenery.add(instance("name_board", pointOf(stretch["landmark"]) + Vec2{left, 16},
                                 Data::object().set("text", (*land)["name"].toString())));
    }

    void addLevels(const Data& stops, int first, int count, bool hasGift) {
        const auto placeOf = [&](int index) { return placeAlong(stops, index, count) + Vec2{left, 0}; };
        // The box stands where the middle hidden level, index 6, belongs.
        const Vec2 boxPlace = placeOf((firstHidden + lastHidden) / 2);
        Data hidden = Data::array();
        Data hiddenPlaces = Data::array();
        for (int index = 0; index < count; ++index) {
            const int level = first + index;
            const bool isHidden = hasGift && index >= firstHidden && index <= lastHidden;
            // The scroll value uses the level's own place, even for a button that waits at the
            // box.
            Data parameters = buttonParameters(level, placeOf(index).x);
            // One key per box, on the last of its levels; event levels bring none.
            parameters.set("bringsKey", isHidden && index == lastHidden && !span.isEvent);
            Data button = instance("level_button", isHidden ? boxPlace : placeOf(index), parameters);
            button.set("name", std::to_string(level));
            if (span.isEvent)
                button.set("EventLevel", eventFields(level));
            // Hidden buttons start inactive and small at the box. Their paths and their final
            // places go into two lists that must stay in step, entry by entry.
            if (isHidden) {
                button.set("active", false).set("scale", 0.3);
                hidden.add("Levels/" + std::to_string(level));
                hiddenPlaces.add(pairOf(placeOf(index)));
            }
            buttons.add(std::move(button));
        }
        // On a stretch that begins with level 10, the box gets number 15, hides 15 to 17 and
        // requires the keys reckoned for level 15.
        if (hasGift) {
            // Its first level makes a number that no other box has, on any map.
            Data parameters = Data::object().set("number", first + firstHidden);
            parameters.set("required", keysBefore(first + firstHidden))
                .set("levels", hidden)
                .set("places", hiddenPlaces);
            gifts.add(instance(span.isEvent ? "letter_box" : "key_box", boxPlace, parameters));
        }
    }

    Data buttonParameters(int level, float x) const {
        const std::string scene = "Table " + std::to_string(restaurant);
        return Data::object()
            .set("type", span.isEvent ? "EventLevel" : "Level")
            .set("icon", span.isEvent ? "letter" : "key")
            .set("scene", scene)
            .set("isBundle", tableBundleOf(scene).has_value())
            .set("scroll", scrollValueCentring(x))
            .set("gate", gateOf(level))
            .set("gateLabel", gateOf(level) > 0 && !span.isEvent ? Data("Gate count") : Data());
    }

    Data eventFields(int level) const {
        return Data::object().set("eventName", "EVENT_1").set("requiredLetters", gateOf(level));
    }

    // Only a restaurant's first level is a gate; 0 stands for none.
    int gateOf(int level) const { return level == span.first ? keysBefore(level) : 0; }
    // Asks for a fixed share of the levels before this one, rounded: with a keyShare of 0.5, level
    // 21 needs 10.
    int keysBefore(int level) const { return int(std::lround((level - 1) * plan["keyShare"].toDouble())); }

    const Data& plan;
    const float width;
    // Where the next stretch begins. The first one leaves room for the end piece.
    float left = endWidth;
    int stretchesLaid = 0;

    int restaurant = 0;
    LevelSpan span;
    // Points into the plan and is null until addRestaurant sets it.
    const Data* land = nullptr;

    Data lands = Data::array();
    Data paving = Data::array();
    Data borders = Data::array();
    Data scenery = Data::array();
    Data gifts = Data::array();
    Data buttons = Data::array();
    Data routeStops = Data::array();
};

} // namespace

// A restaurant without an entry in spans makes at() throw std::out_of_range. Spans of 25 and 8
// levels give 3 + 1 screens plus the two end pieces.
RoadPrefabs buildRoad(const Data& plan, const Data& restaurants, const std::map<int, LevelSpan>& spans) {
    float width = 2 * endWidth;
    for (const Data& number : restaurants)
        width += screenSize.x * float(stretchesOf(spans.at(number.toInt())));
    RoadBuilder builder(plan, width);
    for (int index = 0; index < restaurants.size(); ++index) {
        const int number = restaurants[index].toInt();
        builder.addRestaurant(number, spans.at(number), index == 0, index + 1 == restaurants.size());
    }
    return {builder.road(), builder.route()};
}

} // namespace marvoni
