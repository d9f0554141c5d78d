/*
 * Turns the name of a row, as it is spelt in the code, into a pointer to that row. Two tables pair
 * names with addresses, and both lookups walk theirs through findIn. Most properties come in from
 * Properties.inc, while the counters and the two energy clock rows are listed by hand.
 */
#include "core/EconomyNames.h"

namespace marvoni {
namespace {

template <class Row>
struct Named {
    std::string_view name;
    const Row* row;
};

// clang-format off
#define NAMED(row) {#row, &row}
// Text and address come from the same token, so a name cannot drift away from its row.
#define PROPERTY(name, keyName, keyText, initial) NAMED(name),

constexpr Named<Property> properties[] = {
#include "core/Properties.inc"
    NAMED(SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY),
    NAMED(SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY),
};

// A counter that is not listed here is unknown to findCounter, even if the game uses it.
constexpr Named<Counter> counters[] = {
    NAMED(GET_KEYS),
    NAMED(SET_GET_TOTAL_COINS_OF_GAME),
    NAMED(SET_GET_TOTAL_GEMS_OF_GAME),
    NAMED(SET_GET_TOTAL_ENERGY_OF_GAME),
    NAMED(SET_GET_NUMBER_OF_DELIVERY_CUPCAKE),
    NAMED(SET_GET_DELIVERY_CUPCAKE_OF_GAME),
    NAMED(SET_GET_TOTAL_CUPCAKE_OF_GAME),
    NAMED(SET_GET_TOTAL_CANDIES_OF_GAME),
    NAMED(SET_GET_TOTAL_BOOST_NO_BURN),
    NAMED(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER),
    NAMED(SET_GET_TOTAL_BOOST_DOUBLE_COINS),
    NAMED(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY),
    NAMED(SET_GET_TOTAL_BOOST_INSTANT_COOK),
    NAMED(SET_GET_TOTAL_EXTRA_CUSTOMER),
    NAMED(SET_GET_TOTAL_EXTRA_TIME_SECONDS),
    NAMED(SET_GET_TOTAL_SECOND_CHANCE),
};
// clang-format on

template <class Row, std::size_t count>
const Row* findIn(const Named<Row> (&table)[count], std::string_view name) {
    for (const Named<Row>& named : table)
        if (named.name == name)
            return named.row;
    return nullptr;
}

} // namespace

const Property* findProperty(std::string_view name) {
    return findIn(properties, name);
}

const Counter* findCounter(std::string_view name) {
    return findIn(counters, name);
}

} // namespace marvoni
