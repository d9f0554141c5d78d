// Leaves exactly one reminder pending, which invites the player back after a day away.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class NotificationsHandler : public Component {
public:
    void DefaultNotification();
    void BellDailyRewNotification();
    void MessageDailyRewNotification();

    void onStart() override;
    static void describe(Schema<NotificationsHandler>& schema);
};

} // namespace marvoni
