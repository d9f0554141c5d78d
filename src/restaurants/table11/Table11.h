// The bamboo sushi bar: sushi of three rices with toppings and sides, brinjal, skewers and tea.
#pragma once

namespace marvoni {

class Registry;

/// Its kitchen and its cards.
void registerTable11(Registry& registry);
void registerTable11Cards(Registry& registry);

} // namespace marvoni
