// The providers that come with the game. They take no money, reach no network and say so; a publisher who has real
// ones makes a Providers of those instead.
#pragma once

#include "platform/providers/Providers.h"
#include "platform/providers/local/HouseAdvertising.h"
#include "platform/providers/local/LocalRecords.h"
#include "platform/providers/local/TestStore.h"

namespace marvoni {

class Registry;

/// They are the game's providers while this lives. Make one for each run, before the game starts.
class LocalProviders {
public:
    explicit LocalProviders(PhysfsResources& content);
    ~LocalProviders();
    LocalProviders(const LocalProviders&) = delete;

private:
    TestStore store;
    HouseAdvertising advertising;
    LocalAnalytics analytics;
    LocalReminders reminders;
    Providers all;
};

void registerLocalProviders(Registry& registry);

} // namespace marvoni
