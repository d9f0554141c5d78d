/*
 * Gathers the local services into one Providers of references and installs it for as long as its
 * owner lives.
 */
#include "platform/providers/local/LocalProviders.h"

#include "engine/objects/Registry.h"
#include "platform/DesktopDevice.h"
#include "platform/providers/local/ProviderScreens.h"

namespace marvoni {

LocalProviders::LocalProviders(PhysfsResources& content)
    : all{store,
          advertising,
          analytics,
          reminders,
          content,
          DesktopDevice::programDirectory(),
          MailSettings::fromEnvironment()} {
    setProviders(&all);
}

LocalProviders::~LocalProviders() {
    // Runs before the members are destroyed, so `providers()` cannot hand out a service that is
    // gone.
    setProviders(nullptr);
}

void registerLocalProviders(Registry& registry) {
    registry.add<LaterAnswers>("LaterAnswers");
    registry.add<ProviderSheet>("ProviderSheet");
}

} // namespace marvoni
