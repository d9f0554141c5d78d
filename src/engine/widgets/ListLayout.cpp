/*
 * Places the active children in two passes: the first finds the widest box across the list, the
 * second gives each child a middle, row by row. The object's size is then set from the result, and
 * the children are positioned from its corner.
 */
#include "engine/widgets/ListLayout.h"

#include "engine/objects/Schema.h"

#include <algorithm>

namespace marvoni {

void ListLayout::describe(Schema<ListLayout>& schema) {
    schema.field("spacing", &ListLayout::spacing)
        .field("vertical", &ListLayout::vertical)
        .field("lanes", &ListLayout::lanes)
        .field("padding", &ListLayout::padding)
        .field("cell", &ListLayout::cell);
}

void ListLayout::arrange() {
    // Worked out as if the list ran to the right, and turned at the end.
    const auto turned = [this](Vec2 vector) { return vertical ? Vec2{vector.y, vector.x} : vector; };
    // The room a child takes, measured around its own origin, so its present position has no
    // influence.
    const auto boxOf = [this](const Object& child) {
        const Rect own = child.localBounds();
        return cell ? Rect{*cell * -0.5f, *cell * 0.5f} : Transform::of({}, child.scale(), 0).boundsOf(own);
    };

    std::vector<Object*> items;
    float laneWidth = 0;
    for (Object* child : home->childList()) {
        if (child->isActive()) {
            items.push_back(child);
            laneWidth = std::max(laneWidth, turned(boxOf(*child).size()).y);
        }
    }

    const Vec2 gap = turned(spacing);
    // A lane count of zero or less works as one, which also keeps the remainder below from
    // dividing by zero.
    const int across = std::max(lanes, 1);
    std::vector<Vec2> middles;
    float start = 0;
    float end = 0;
    for (const Object* item : items) {
        const int lane = static_cast<int>(middles.size()) % across;
        // A new row starts past the longest item of the row before. With two lanes, a gap of 5 and
        // lengths 10, 20 and 10, the third item starts at 25.
        if (lane == 0 && !middles.empty())
            start = end + gap.x;
        const float extent = turned(boxOf(*item).size()).x;
        middles.push_back({start + extent / 2, static_cast<float>(lane) * (laneWidth + gap.y) + laneWidth / 2});
        end = std::max(end, start + extent);
    }

    // Each lane brings a gap, so the last one is taken off: three lanes 10 wide with gaps of 2
    // make 34.
    home->size = turned({end, static_cast<float>(across) * (laneWidth + gap.y) - gap.y}) + padding * 2;
    const Vec2 corner = home->localBounds().min + padding;
    // Subtracting the box's centre puts the box, not the child's origin, in the middle of its
    // place.
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index]->setLocalPosition(corner + turned(middles[index]) - boxOf(*items[index]).centre());
}

} // namespace marvoni
