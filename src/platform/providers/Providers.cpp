/*
 * Keeps one unowned pointer to the run's providers and hands it out by reference, throwing while
 * it is null.
 */
#include "platform/providers/Providers.h"

#include <stdexcept>

namespace marvoni {
namespace {

Providers* current = nullptr;

} // namespace

void setProviders(Providers* chosen) {
    current = chosen;
}

Providers& providers() {
    if (!current)
        throw std::logic_error("the game was started without providers");
    return *current;
}

} // namespace marvoni
