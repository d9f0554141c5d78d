// Which cook works in which restaurant. Most kitchens need nothing beyond the shared rules.
#include "playtest/cook/Cook.h"
#include "playtest/cook/Table10Cook.h"
#include "playtest/cook/Table11Cook.h"
#include "playtest/cook/Table2Cook.h"
#include "playtest/cook/Table3Cook.h"
#include "playtest/cook/Table5Cook.h"
#include "playtest/cook/Table8Cook.h"
#include "shift/Table.h"

namespace marvoni {

// The cases carry the numbers of the class names, which are one above gpNumber: a gpNumber of 9
// becomes 10 and gets Table10Cook. A new subclass needs its own case here, as a number without one
// falls through to the plain Cook and its default rules.
std::unique_ptr<Cook> cookFor(Ref<Table> table) {
    switch (table->gpNumber + 1) {
    case 2:
        return std::make_unique<Table2Cook>(table);
    case 3:
        return std::make_unique<Table3Cook>(table);
    case 5:
        return std::make_unique<Table5Cook>(table);
    case 8:
        return std::make_unique<Table8Cook>(table);
    case 10:
        return std::make_unique<Table10Cook>(table);
    case 11:
        return std::make_unique<Table11Cook>(table);
    default:
        return std::make_unique<Cook>(table);
    }
}

} // namespace marvoni
