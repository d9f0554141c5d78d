// The end of a shift in the truck. A win stores the highest level done, and nothing else; a loss costs nothing.
#pragma once

#include "shift/screens/LevelEnd.h"

namespace marvoni {

class MG_GameComplete : public LevelEnd {
public:
    /// The thumbs down; `gemsText` has the thumbs up.
    Ref<Text> enerygyText;
    Ref<Object> nextButton;

    void levelCompleted() override;

    static void describe(Schema<MG_GameComplete>& schema);

private:
    Routine countTotalCoins() override;
};

} // namespace marvoni
