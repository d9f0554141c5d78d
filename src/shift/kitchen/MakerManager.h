// Tells every machine of the kitchen about upgrades and power-ups.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Maker;

class MakerManager : public Component {
public:
    std::vector<Ref<Maker>> makers;

    void upgradeMakers();
    void activeInstantMaking();
    void autoServePowerUpisActive();
    // Machines work on when the kitchen is told to stop; only the time scale holds them.
    void stopGame() {}
    void resumeGame() {}

    static void describe(Schema<MakerManager>& schema);
};

} // namespace marvoni
