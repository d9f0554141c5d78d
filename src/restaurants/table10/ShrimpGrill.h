// A tap on the raw shrimps lays a batch on the grill. It never burns, and waits there until a tap on the grill sends
// it to the trays; portions that find no tray are lost.
#pragma once

#include "shift/kitchen/Maker.h"

namespace marvoni {

class ShrimpGrill : public Maker {
public:
    /// One place on the grill for each portion of the largest batch.
    std::vector<Vec2> positionOfShrimps;

    std::vector<Ref<Food>> readytoServeItemClone;
    bool isDoneMaking = false;

    void startMaker() override;
    void onTap() override;
    static void describe(Schema<ShrimpGrill>& schema);

private:
    void layOnGrill(Vec2 place);
    void freeMaker();
};

} // namespace marvoni
