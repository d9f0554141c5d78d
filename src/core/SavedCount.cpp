/*
 * Adds to a saved count in 64 bits and clamps before saving: 2147483647 plus 10 stays 2147483647.
 */
#include "core/SavedCount.h"

#include "engine/Stage.h"

#include <algorithm>
#include <climits>

namespace marvoni {

void addToSaved(const std::string& key, int amount, int whenAbsent) {
    const std::int64_t sum = std::int64_t{saved().getInt(key, whenAbsent)} + amount;
    saved().setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

} // namespace marvoni
