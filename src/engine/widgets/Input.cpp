/*
 * Turns finger, mouse and key events into calls on components. A press searches the object tree
 * for the topmost hit, climbs from there to the nearest tap handler and the nearest draggable
 * component, and stores both in a Touch. Moves follow that record, whatever lies under the finger
 * by then, and a lift ends it and may tap. The focus is one component, set by taps, dropped by a
 * press outside it, and used by typing and edit keys. Components are called through guarded,
 * mostly by way of tell.
 */
#include "engine/widgets/Input.h"

#include "engine/Faults.h"
#include "engine/Stage.h"
#include "engine/objects/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace marvoni {
namespace {

/// A finger that has moved this far is dragging, if there is anything to drag.
constexpr float dragDistance = 12;

// Taking taps belongs to the component's type; the instance only adds whether it is enabled.
bool handlesTaps(const Component* component) {
    return component->isEnabled() && component->type().implementation->handlesTaps;
}

bool isDraggable(const Component* component) {
    return component->isEnabled() && dynamic_cast<const DragHandler*>(component);
}

// Starts with the object itself. On one object the first match in component order wins, and an
// empty object gives null, so a miss from hitAt can be passed straight in.
Component* nearestAbove(Ref<Object> object, bool (*test)(const Component*)) {
    for (; object; object = object->parent())
        if (const auto found = std::ranges::find_if(object->componentList(), test);
            found != object->componentList().end())
            return *found;
    return nullptr;
}

Ref<Object> handlerAbove(Ref<Object> object) {
    const Component* handler = nearestAbove(object, handlesTaps);
    return handler ? handler->object() : nullptr;
}

/// Calls a member of the component's other base class, if it is shown and has that base.
template <class Handler, class... Parameters, class... Arguments>
void tell(Ref<Component> component, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
    // The cast of a null pointer gives null, so an empty Ref ends here and callers need not check.
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->isShown())
        guarded(component.get(), [&] { (handler->*callback)(arguments...); });
}

std::vector<Ref<Component>> componentsOf(Ref<Object> object) {
    if (!object)
        return {};
    // A copy of the list, because the callbacks made while walking it may add or remove
    // components.
    return {object->componentList().begin(), object->componentList().end()};
}

void setPressed(Ref<Object> handler, bool down) {
    for (const auto component : componentsOf(handler))
        tell(component, &PressHandler::onPress, down);
}

/// `point` is in the space of the object's parent.
Object* hitWithin(Object& object, Vec2 point) {
    // An inactive object hides its whole subtree from taps, since the children are not searched
    // either.
    if (!object.isActive())
        return nullptr;
    const Transform transform = object.localTransform();
    if (!transform.isInvertible())
        return nullptr;
    // From here on the point is in this object's own space, which is the parent space its children
    // expect.
    point = transform.inverse()(point);

    bool isHit = false;
    for (const Component* component : object.componentList()) {
        // The exact type is compared, so a class derived from Image or ScrollView would not match
        // these branches.
        const std::type_info& type = typeid(*component);
        if (!component->isEnabled())
            continue;
        if (type == typeid(Image)) {
            const auto& image = static_cast<const Image&>(*component);
            isHit |= image.takesTaps && object.localBounds().grown(image.tapMargin).contains(point);
        } else if (type == typeid(ScrollView) && !object.localBounds().contains(point)) {
            // Content that sticks out of a scroll view cannot be hit there, and this also discards
            // a hit already found on an earlier component.
            return nullptr;
        } else if (object.size && isDraggable(component)) {
            // A draggable component needs no Image to be found, but its object must have a size.
            isHit |= object.localBounds().contains(point);
        }
    }
    const auto& children = object.childList();
    // Later children lie on top, so they are asked first. The object itself counts only when no
    // child is hit.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Object* hit = hitWithin(**child, point))
            return hit;
    return isHit ? &object : nullptr;
}

} // namespace

Ref<Object> Input::hitAt(Vec2 point) {
    return Rect{{}, screenSize}.contains(point) ? hitWithin(*stageRoot(), point) : nullptr;
}

Ref<Object> Input::handlerAt(Vec2 point) {
    return handlerAbove(hitAt(point));
}

void Input::press(long finger, Vec2 point) {
    const auto hit = hitAt(point);
    // A press on the focused object or on something inside it keeps the focus; a press that hits
    // nothing drops it.
    if (focus && !(hit && hit->isWithin(focus)))
        setFocus(nullptr);
    // Its lift may never have reached us, and would leave a button down.
    if (const auto lost = std::ranges::find(touches, finger, &Touch::finger); lost != touches.end()) {
        end(*lost);
        touches.erase(lost);
    }
    // The two may sit on different objects: with a button inside a scroll view, the button hears
    // the press and the view gets the drag.
    touches.push_back({finger, point, point, handlerAbove(hit), nearestAbove(hit, isDraggable)});
    setPressed(touches.back().handler, true);
}

void Input::move(long finger, Vec2 point) {
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    if (touch == touches.end() || !touch->dragger)
        return;
    if (!touch->isDragging) {
        if (length(point - touch->start) < dragDistance)
            return;
        touch->isDragging = true;
        // The handler is released as the drag begins, which is why end calls onDragEnd for a
        // dragging touch and does not release the handler again.
        setPressed(touch->handler, false);
        tell(touch->dragger, &DragHandler::onDragStart, touch->start);
    }
    // Until the drag starts, last stays at the start, so the first call reports the whole way:
    // after a single move of 13 units, moved is 13 long, not 1.
    tell(touch->dragger, &DragHandler::onDrag, point, point - std::exchange(touch->last, point));
}

void Input::lift(long finger, Vec2 point) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    if (found == touches.end())
        return;
    // Copied and removed before any callback runs, so that one which calls liftAll cannot end this
    // touch a second time.
    const Touch touch = *found;
    touches.erase(found);
    end(touch);
    // A hurried finger may slip a little off what it came down on.
    const bool slipped = length(point - touch.start) < 3 * dragDistance && handlerAt(touch.start) == touch.handler;
    // Within 36 units of the start it is enough that the starting point still has the same
    // handler; farther away, the lift itself must be over it. Lifting 30 units off taps a button
    // even from outside it, 40 units off does not. Two empty handlers compare equal, hence the
    // separate check that there is one.
    if (!touch.isDragging && touch.handler && (slipped || handlerAt(point) == touch.handler))
        tap(*touch.handler);
}

void Input::liftAll() {
    for (const Touch& touch : std::exchange(touches, {}))
        end(touch);
}

void Input::end(const Touch& touch) {
    if (touch.isDragging)
        tell(touch.dragger, &DragHandler::onDragEnd);
    else
        setPressed(touch.handler, false);
}

void Input::tap(Object& handler) {
    // A handler may replace or clear the witness, so afterTap goes only to the one that saw
    // beforeTap, and only if it is still in place.
    TapWitness* const watching = witness;
    if (watching)
        watching->beforeTap(handler);
    for (const auto component : componentsOf(&handler)) {
        // Tested at each component's turn, since an earlier onTap may have removed or disabled it.
        if (!component || !handlesTaps(component.get()))
            continue;
        if (dynamic_cast<FocusHandler*>(component.get()))
            setFocus(component);
        guarded(component.get(), [&] { component->onTap(); });
    }
    if (watching && watching == witness)
        watching->afterTap();
}

void Input::wheel(Vec2 point, float notches) {
    // The wheel needs no press: it goes to the nearest draggable component under the pointer.
    tell(nearestAbove(hitAt(point), isDraggable), &DragHandler::onWheel, notches);
}

void Input::setFocus(Ref<Component> component) {
    // The loss is told before the gain. Between two text fields the other order would leave the
    // device's text input switched off. A second tap on the focused component repeats
    // onFocus(true) with no loss before it.
    if (focus != component)
        tell(std::exchange(focus, component), &FocusHandler::onFocus, false);
    tell(focus, &FocusHandler::onFocus, true);
}

void Input::type(const std::string& text) {
    tell(focus, &FocusHandler::onTyped, text);
}

void Input::key(EditKey key) {
    tell(focus, &FocusHandler::onKey, key);
}

void Input::back() {
    // Asked from the end of the list, until one returns true. Each is checked at its turn, because
    // those asked before it may have changed what is there.
    const auto components = findAll<Component>();
    bool isTaken = false;
    for (auto each = components.rbegin(); each != components.rend() && !isTaken; ++each)
        if (Component* component = each->get(); component && component->isShown() && component->isEnabled())
            guarded(component, [&] { isTaken = component->onBackKey(); });
}

} // namespace marvoni
