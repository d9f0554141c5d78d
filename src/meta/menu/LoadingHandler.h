// Runs "Loading Scene", which belongs to no bundle, so that every bundle can be unloaded on the way to the next map.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class LoadingPanel;

class LoadingHandler : public Component {
public:
    Ref<LoadingPanel> panel;

    void onStart() override;
    static void describe(Schema<LoadingHandler>& schema);

private:
    /// When the download is given up or the map is damaged, this scene has nothing else to show.
    Routine returnToMenuOnFailure();
};

} // namespace marvoni
