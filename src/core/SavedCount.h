// Counts that are kept in the save.
#pragma once

#include <string>

namespace marvoni {

/// A count that reaches the end of what an int holds stays there, rather than turning a fortune into a debt.
void addToSaved(const std::string& key, int amount, int whenAbsent = 0);

} // namespace marvoni
