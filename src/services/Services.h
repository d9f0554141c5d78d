// The shop, advertising, bundles, feedback, analytics and reminders.
#pragma once

namespace marvoni {

class Registry;

void registerServices(Registry& registry);

} // namespace marvoni
