// Brings a save that an earlier version of the game wrote up to date, once, as the game opens it: the countdowns'
// moments used to be kept in local time. It sits among the services, which are made before any scene starts.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class SaveFromBefore : public Component {
public:
    static inline Ref<SaveFromBefore> instance;

    void onCreate() override;
};

} // namespace marvoni
