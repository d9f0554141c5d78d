/*
 * Answers questions about the tree, the transform and the components from the fields of home,
 * which is the object itself or, for a component, the one that carries it. Moving, activating,
 * cloning and destroying can trigger callbacks, so they are handed to the world's Lifecycle.
 * Placement is stored relative to the parent, and screen positions are worked out on each call by
 * going up the tree.
 */
#include "engine/objects/Node.h"

#include "engine/World.h"
#include "engine/objects/Lifecycle.h"
#include "engine/widgets/Image.h"

#include <algorithm>
#include <climits>

namespace marvoni {
namespace {

Lifecycle& lifecycle() {
    return *world().lifecycle;
}

Object& objectOrScene(Ref<Node> node) {
    return node ? *node->object() : lifecycle().scene();
}

/// A parent squashed to nothing has only one place to offer.
Vec2 placeIn(const Object& parent, Vec2 position) {
    const Transform transform = parent.worldTransform();
    return transform.isInvertible() ? transform.inverse()(position) : Vec2();
}

} // namespace

Node::Node() : self(Handle::claim(this)) {}

// A copy claims a handle of its own and starts without a home; whoever makes the copy must set it.
Node::Node(const Node&) : Node() {}

Node::~Node() {
    self.release();
}

Ref<Object> Node::object() const {
    return home;
}

const std::string& Node::name() const {
    return home->label;
}

std::string Node::path() const {
    std::string path = home->label;
    // Unnamed objects are left out, which hides the root and its layers: Pan in Stove in Kitchen
    // gives "Kitchen/Stove/Pan".
    for (const Object* object = home->above; object; object = object->above)
        if (!object->label.empty())
            path.insert(0, object->label + '/');
    return path;
}

Ref<Object> Node::parent() const {
    // An unnamed parent of whatever sort counts as none, not just the scene layers.
    return home->above && !home->above->label.empty() ? home->above : nullptr;
}

int Node::childCount() const {
    return static_cast<int>(home->below.size());
}

Ref<Object> Node::child(int index) const {
    return index >= 0 && index < childCount() ? home->below[index] : nullptr;
}

Ref<Object> Node::lastChild() const {
    // Without children this asks for index -1, which child answers with an empty reference.
    return child(childCount() - 1);
}

std::vector<Ref<Object>> Node::children() const {
    return {home->below.begin(), home->below.end()};
}

// Searches depth first: a match anywhere below the first child wins over the second child itself.
Ref<Object> Node::findChild(std::string_view name) const {
    for (const Object* child : home->below) {
        if (child->label == name)
            return child;
        if (const auto found = child->findChild(name))
            return found;
    }
    return nullptr;
}

bool Node::isWithin(Ref<Node> ancestor) const {
    const Object* wanted = ancestor ? ancestor->home : nullptr;
    for (const Object* object = home; object; object = object->above)
        if (object == wanted)
            return true;
    return false;
}

// Compares the two lines of ancestors, root first, at the point where they part. If Cup comes
// after Plate among its siblings, a Spoon in Cup lies over Plate because Cup does. When one line
// is the beginning of the other, the descendant wins, and a node does not lie over itself. The
// other reference must not be empty.
bool Node::liesOver(Ref<Node> other) const {
    const auto lineOf = [](const Object* object) {
        std::vector<const Object*> line;
        for (; object; object = object->above)
            line.push_back(object);
        return std::vector(line.rbegin(), line.rend());
    };
    const auto mine = lineOf(home);
    const auto theirs = lineOf(other->home);
    const auto [here, there] = std::ranges::mismatch(mine, theirs);
    if (here == mine.end() || there == theirs.end())
        return mine.size() > theirs.size();
    // Lines that differ at the very top belong to separate trees, which have no order between
    // them.
    if (!(*here)->above)
        return false;
    const auto& siblings = (*here)->above->below;
    return std::ranges::find(siblings, *here) > std::ranges::find(siblings, *there);
}

void Node::setParent(Ref<Node> newParent) {
    Object& parent = objectOrScene(newParent);
    // The screen position has to be read before the move, while the old parents still count.
    if (&parent != home->above)
        home->place = placeIn(parent, position());
    lifecycle().move(*home, parent, INT_MAX);
}

int Node::siblingIndex() const {
    const auto& siblings = home->above->below;
    return static_cast<int>(std::ranges::find(siblings, home) - siblings.begin());
}

// The index counts the siblings without this object: in a, b, c, d, sending a to 2 gives b, c, a,
// d.
void Node::setSiblingIndex(int index) {
    lifecycle().move(*home, *home->above, index);
}

void Node::moveToFront() {
    setSiblingIndex(INT_MAX);
}

void Node::moveToBack() {
    setSiblingIndex(0);
}

// The object's own scale and rotation play no part, only those of its ancestors: place (10, 0)
// under an unrotated top-level parent at (100, 50) with scale 2 gives (120, 50).
Vec2 Node::position() const {
    Vec2 point = home->place;
    for (const Object* object = home->above; object; object = object->above)
        point = object->localTransform()(point);
    return point;
}

void Node::setPosition(Vec2 position) {
    home->place = home->above ? placeIn(*home->above, position) : position;
}

Vec2 Node::localPosition() const {
    return home->place;
}

void Node::setLocalPosition(Vec2 position) {
    home->place = position;
}

Vec2 Node::scale() const {
    return home->stretch;
}

void Node::setScale(Vec2 scale) {
    home->stretch = scale;
}

void Node::setScale(float scale) {
    home->stretch = {scale, scale};
}

float Node::rotation() const {
    return home->degrees;
}

void Node::setRotation(float degrees) {
    home->degrees = degrees;
}

bool Node::isActive() const {
    return home->active;
}

bool Node::isShown() const {
    return home->shown;
}

void Node::setActive(bool active) {
    lifecycle().setActive(*home, active);
}

void Node::show() {
    setActive(true);
}

void Node::hide() {
    setActive(false);
}

Ref<Image> Node::image() const {
    return get<Image>();
}

Component* Node::findComponent(Test test, Search search) const {
    for (Component* component : home->components)
        if (test(component))
            return component;
    if (search == Search::above && home->above)
        return home->above->findComponent(test, search);
    if (search == Search::below)
        for (const Object* child : home->below)
            if (Component* found = child->findComponent(test, search))
                return found;
    return nullptr;
}

std::vector<Component*> Node::findComponents(Test test) const {
    std::vector<Component*> found;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (Component* component : object.components)
            if (test(component))
                found.push_back(component);
        for (const Object* child : object.below)
            self(self, *child);
    };
    collect(collect, *home);
    return found;
}

Ref<Object> Node::clone() const {
    return &lifecycle().clone(*home, *home->above, home->place);
}

Ref<Object> Node::cloneUnder(Ref<Node> newParent) const {
    Object& parent = objectOrScene(newParent);
    return &lifecycle().clone(*home, parent, placeIn(parent, position()));
}

// Only queues the object; its goodbyes wait until destroyDoomed runs.
void Node::destroy() {
    lifecycle().destroyLater(*home);
}

void Node::destroyNow() {
    lifecycle().destroyNow(*home);
}

void Node::keepAcrossScenes() {
    // Testing the foremost layer too keeps an object there from being pulled down to the kept one.
    // A child of a kept object stays with its parent.
    if (!isWithin(&lifecycle().kept()) && !isWithin(&lifecycle().foremost()))
        setParent(&lifecycle().kept());
}

void Node::keepAboveEverything() {
    if (!isWithin(&lifecycle().foremost()))
        setParent(&lifecycle().foremost());
}

} // namespace marvoni
