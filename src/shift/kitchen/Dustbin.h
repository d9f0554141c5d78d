// Takes what the player throws away. Plates come back empty; anything else is gone.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Food;

class Dustbin : public Component {
public:
    void trashItem(Ref<Food> item);
};

} // namespace marvoni
