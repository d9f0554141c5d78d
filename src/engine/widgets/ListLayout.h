// Lines up its active children by their boxes, in a row, a column or a grid, and sizes its object to hold them.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class ListLayout : public Component {
public:
    bool vertical = false;
    /// How many stand side by side across the list.
    int lanes = 1;
    Vec2 spacing;
    Vec2 padding;
    /// The room for each child; without it, that of the child's own box.
    std::optional<Vec2> cell;

    /// Happens by itself when children come and go; call it after resizing one.
    void arrange();

    void onEnable() override { arrange(); }
    void onChildrenChanged() override { arrange(); }
    static void describe(Schema<ListLayout>& schema);
};

} // namespace marvoni
