// Small things that a clip's events can ask for.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class MISCL : public Component {
public:
    void ButtonPopSound();
    /// The figure goes back to its default clip.
    void changeConditionOfCustomerToNormal();

    static void describe(Schema<MISCL>& schema);
};

} // namespace marvoni
