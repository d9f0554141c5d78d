/*
 * Passes one registry to the fourteen tables in turn, by number; it is all that the calls share
 * here. The includes are sorted as text instead, which puts table10 ahead of table2. A new
 * restaurant needs both its include and its call, or its kitchen and cards stay unregistered.
 */
#include "restaurants/Restaurants.h"

#include "restaurants/table1/Table1.h"
#include "restaurants/table10/Table10.h"
#include "restaurants/table11/Table11.h"
#include "restaurants/table12/Table12.h"
#include "restaurants/table13/Table13.h"
#include "restaurants/table14/Table14.h"
#include "restaurants/table2/Table2.h"
#include "restaurants/table3/Table3.h"
#include "restaurants/table4/Table4.h"
#include "restaurants/table5/Table5.h"
#include "restaurants/table6/Table6.h"
#include "restaurants/table7/Table7.h"
#include "restaurants/table8/Table8.h"
#include "restaurants/table9/Table9.h"

namespace marvoni {

void registerRestaurants(Registry& registry) {
    registerTable1(registry);
    registerTable2(registry);
    registerTable3(registry);
    registerTable4(registry);
    registerTable5(registry);
    registerTable6(registry);
    registerTable7(registry);
    registerTable8(registry);
    registerTable9(registry);
    registerTable10(registry);
    registerTable11(registry);
    registerTable12(registry);
    registerTable13(registry);
    registerTable14(registry);
}

} // namespace marvoni
