// The outside services that this run of the game talks to. Whoever starts the game chooses them.
#pragma once

#include "platform/network/MailDelivery.h"
#include "platform/providers/Advertising.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Reminders.h"
#include "platform/providers/Store.h"

namespace marvoni {

class PhysfsResources;

struct Providers {
    Store& store;
    Advertising& advertising;
    Analytics& analytics;
    Reminders& reminders;
    /// Where bundles are mounted.
    PhysfsResources& content;
    /// What the addresses of bundles that come with the game are relative to.
    std::string gameDirectory;
    MailSettings mail;
};

/// They must outlive the running game. Null takes them away again.
void setProviders(Providers* chosen);
Providers& providers();

} // namespace marvoni
