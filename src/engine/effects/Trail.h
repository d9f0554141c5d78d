// A fading ribbon behind a moving object, while the component is enabled and shown.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Trail : public Component {
public:
    Colour colour = Colour::hex(0xfff3b0, 0.8f);
    float width = 26;
    float seconds = 0.22f;

    void onEnable() override { marks.clear(); }
    void draw(Canvas& canvas) override;
    static void describe(Schema<Trail>& schema);

private:
    struct Mark {
        Vec2 point;
        double time;
    };

    std::vector<Mark> marks;
};

} // namespace marvoni
