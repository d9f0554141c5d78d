#include "engine/widgets/ScrollView.h"

#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

constexpr float unitsPerNotch = 140;
constexpr float glideSeconds = 0.7f;
/// A finger that rested this long before it lifted does not fling.
constexpr double restSeconds = 0.08;

/// The content's box in the view's space.
Rect boxOf(const Object& content) {
    return content.localTransform().boundsOf(content.localBounds());
}

} // namespace

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.field("content", &ScrollView::content).field("vertical", &ScrollView::vertical);
}

void ScrollView::onCreate() {
    // A list has no size until it is arranged, and opens at its first entry.
    const auto list = content->get<ListLayout>();
    if (list)
        list->arrange();
    setOffset(list ? 0 : offset());
}

float ScrollView::range() const {
    return std::max(0.0f, along(boxOf(*content).size() - home->localBounds().size()));
}

float ScrollView::offset() const {
    return along(home->localBounds().min - boxOf(*content).min);
}

void ScrollView::setOffset(float wanted) {
    const float shift = offset() - std::clamp(wanted, 0.0f, range());
    content->setLocalPosition(content->localPosition() + (vertical ? Vec2{0, shift} : Vec2{shift, 0}));
}

float ScrollView::value() const {
    return range() > 0 ? std::clamp(offset() / range(), 0.0f, 1.0f) : 0;
}

void ScrollView::setValue(float value) {
    killAnimations(content);
    setOffset(value * range());
}

float ScrollView::valueShowing(Ref<Node> target) const {
    Vec2 point;
    for (auto object = target->object(); object != home; object = object->parent())
        point = object->localTransform()(point);
    const float wanted = offset() + along(point - home->localBounds().centre());
    return range() > 0 ? std::clamp(wanted / range(), 0.0f, 1.0f) : 0;
}

void ScrollView::onDragStart(Vec2) {
    killAnimations(content);
    speed = 0;
    lastDragAt = realTime();
}

void ScrollView::onDrag(Vec2, Vec2 moved) {
    const float distance = -along(moved) / std::max(0.01f, length(home->worldTransform().xAxis));
    setOffset(offset() + distance);
    // Several moves may arrive within one step, so the speed is a running sum that leaks with time.
    const auto since = static_cast<float>(realTime() - std::exchange(lastDragAt, realTime()));
    speed = speed * std::exp(-since / static_cast<float>(restSeconds)) + distance / static_cast<float>(restSeconds);
}

void ScrollView::onDragEnd() {
    if (realTime() - lastDragAt > restSeconds)
        return;
    const float from = offset();
    const float to = from + speed * glideSeconds / 3;
    animate(content, glideSeconds, [=, this](float share) { setOffset(mix(from, to, share)); })
        .ease(Ease::outCubic)
        .realTime();
}

void ScrollView::onWheel(float notches) {
    killAnimations(content);
    setOffset(offset() + notches * unitsPerNotch);
}

void ScrollBar::describe(Schema<ScrollBar>& schema) {
    schema.link("view", &ScrollBar::view).field("knob", &ScrollBar::knob);
}

/// Where the middle of the knob may be.
Rect ScrollBar::track() const {
    const Rect box = home->localBounds();
    const Vec2 half = knob ? knob->localBounds().size() * 0.5f : Vec2();
    if (view->vertical)
        return {{box.centre().x, box.min.y + half.y}, {box.centre().x, box.max.y - half.y}};
    return {{box.min.x + half.x, box.centre().y}, {box.max.x - half.x, box.centre().y}};
}

void ScrollBar::onDrag(Vec2 point, Vec2) {
    const Vec2 travelled = home->worldTransform().inverse()(point) - track().min;
    const Vec2 way = track().size();
    if (length(way) > 0)
        setValue(std::clamp(view->vertical ? travelled.y / way.y : travelled.x / way.x, 0.0f, 1.0f));
}

void ScrollBar::prepareToDraw() {
    if (!knob || !view)
        return;
    knob->setLocalPosition(mix(track().min, track().max, value()));
    // With nothing to scroll to, there is no bar to see.
    home->pose.opacity = view->range() > 0 ? 1 : 0;
}

} // namespace marvoni
