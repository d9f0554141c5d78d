/*
 * Remembers where the object has been and draws those points as a ribbon that narrows and fades
 * with age.
 */
#include "engine/effects/Trail.h"

#include "engine/Stage.h"
#include "engine/drawing/Canvas.h"
#include "engine/objects/Schema.h"

namespace marvoni {

void Trail::describe(Schema<Trail>& schema) {
    schema.field("colour", &Trail::colour).field("width", &Trail::width).field("seconds", &Trail::seconds);
}

void Trail::draw(Canvas& canvas) {
    const double now = gameTime();
    // Dropping old marks first keeps the freshness below above zero.
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.time >= seconds; });
    // A new mark needs more than 2 units of movement, or an empty list.
    if (marks.empty() || length(position() - marks.back().point) > 2)
        marks.push_back({position(), now});

    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        const float freshness = 1 - static_cast<float>(now - mark.time) / seconds;
        ribbon.push_back({mark.point, width * freshness, colour.faded(freshness)});
    }
    canvas.ribbon(ribbon);
}

} // namespace marvoni
