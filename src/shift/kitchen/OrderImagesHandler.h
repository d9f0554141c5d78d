// Hands the catalogue the pictures for the order bubbles when a shift starts, so that an order looks like what the
// kitchen makes with its present upgrades.
#pragma once

#include "core/Key.h"
#include "engine/objects/Component.h"

#include <map>

namespace marvoni {

/// An order icon whose picture follows an upgrade.
struct IconRow {
    /// The catalogue's name for the icon.
    Key slot;
    Key upgradeKey;
    /// The upgrade of the dish it lies on, if it follows that too.
    Key dishKey;
};

class OrderImagesHandler : public Component {
public:
    std::vector<IconRow> rows;
    /// By slot: one picture, one for each upgrade level, or three such sets for the levels of the dish.
    std::map<std::string, std::vector<Picture>> icons;

    virtual void LoadOrderImages();

    static void describe(Schema<OrderImagesHandler>& schema);
};

} // namespace marvoni
