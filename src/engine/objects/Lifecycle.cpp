/*
 * Inserts, clones, moves, hides and destroys objects, and turns these changes into component
 * callbacks. A change of place or activity goes through refreshShown: markShown sets the flags and
 * collects the components concerned, then settle creates, enables or disables them and queues them
 * for runStarts and runUpdates. Destroying an object or a scene runs the goodbyes through dismiss
 * and parks the memory in destroyed, so a callback can outlive its own object. The waiting lists
 * hold references, and each entry is tested again when its turn comes.
 */
#include "engine/objects/Lifecycle.h"

#include "engine/Faults.h"
#include "engine/objects/Registry.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <unordered_map>

namespace marvoni {

/// Copies a tree, then points the references inside the copy at the copy.
class Lifecycle::Copier final : public CloneMap {
public:
    // Remapping waits until the whole tree is copied, because a component may refer to a node that
    // is copied after it.
    std::unique_ptr<Object> copyTree(const Object& original) {
        auto tree = std::make_unique<Object>(original.label + " (copy)");
        fill(*tree, original);
        for (Component* component : components)
            component->kind->implementation->description.remap(component, *this);
        return tree;
    }

    // A node outside the copied tree, or null, is not in the map and comes back unchanged, so
    // outside references stay shared.
    Node* copyOf(Node* original) const override {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    }

private:
    void fill(Object& copy, const Object& original) {
        copies[&original] = &copy;
        copy.size = original.size;
        copy.pivot = original.pivot;
        copy.opacity = original.opacity;
        copy.place = original.place;
        copy.stretch = original.stretch;
        copy.degrees = original.degrees;
        copy.active = original.active;
        for (const Component* component : original.components) {
            Component* twin = component->kind->implementation->copy(*component);
            twin->home = &copy;
            copy.components.push_back(twin);
            components.push_back(twin);
            copies[component] = twin;
        }
        for (const Object* child : original.below)
            fill(buildChild(copy, child->label), *child);
    }

    std::unordered_map<const Node*, Node*> copies;
    std::vector<Component*> components;
};

Lifecycle::Lifecycle(Scheduler& scheduler) : scheduler(scheduler), top(std::make_unique<Object>("")) {
    // Set by hand, because markShown counts an object without a parent as hidden; with these flags
    // false, nothing inserted below would be shown.
    top->shown = true;
    for (int layer = 0; layer < 3; ++layer)
        buildChild(*top, "").shown = true;
}

Lifecycle::~Lifecycle() = default;

Object& Lifecycle::buildChild(Object& parent, std::string name, bool active) {
    Object& child = *parent.below.emplace_back(new Object(std::move(name)));
    child.above = &parent;
    child.active = active;
    return child;
}

Component& Lifecycle::buildComponent(Object& object, const ComponentType& type, bool enabled) {
    if (!type.implementation->create)
        throw ContentError(type.name + " is abstract");
    Component& component = *object.components.emplace_back(type.implementation->create());
    component.home = &object;
    component.kind = &type;
    component.enabled = enabled;

    // Climbs to the topmost ancestor type before filling, so a subtype's fill runs later and can
    // override what its parent type set.
    const auto fill = [&](const auto& self, const ComponentType* row) -> void {
        if (!row)
            return;
        self(self, row->parent);
        if (row->fill)
            row->fill(component);
    };
    fill(fill, &type);
    return component;
}

Object& Lifecycle::insert(std::unique_ptr<Object> tree, Object& parent) {
    Object& object = *parent.below.emplace_back(tree.release());
    object.above = &parent;
    if (parent.dying)
        markDying(object);
    childrenChanged(parent);
    refreshShown(object);
    return object;
}

// Emptying the holder first keeps its destructor from deleting children that now belong to the new
// parent. An empty holder gives an empty reference.
Ref<Object> Lifecycle::insertChildren(std::unique_ptr<Object> holder, Object& parent) {
    Ref<Object> last;
    for (Object* child : std::exchange(holder->below, {}))
        last = &insert(std::unique_ptr<Object>(child), parent);
    return last;
}

// The new tree takes the old one's slot, so it stays the first layer. It is still hidden while the
// between function runs, and its components are created only by the refreshShown after it.
void Lifecycle::replaceScene(std::unique_ptr<Object> tree, const std::function<void()>& between) {
    dismiss(scene());
    destroyed.emplace_back(std::exchange(top->below.front(), tree.release()));
    scene().above = top.get();
    between();
    refreshShown(scene());
    runStarts();
}

Object& Lifecycle::clone(const Object& original, Object& parent, Vec2 localPosition) {
    auto copy = Copier().copyTree(original);
    copy->place = localPosition;
    return insert(std::move(copy), parent);
}

void Lifecycle::move(Object& object, Object& parent, int index) {
    if (object.dying)
        return;
    if (parent.isWithin(&object))
        throw Fault("an object cannot be put inside itself");
    if (parent.dying)
        return destroyNow(object);
    Object& oldParent = *object.above;
    std::erase(oldParent.below, &object);
    // The object has already been taken out, so the index counts the others: with four children,
    // INT_MAX is clamped to 3, the last place.
    parent.below.insert(parent.below.begin() + std::clamp(index, 0, parent.childCount()), &object);
    object.above = &parent;
    if (&oldParent != &parent)
        childrenChanged(oldParent);
    childrenChanged(parent);
    refreshShown(object);
}

void Lifecycle::setActive(Object& object, bool active) {
    if (object.active == active)
        return;
    object.active = active;
    if (!object.above || object.dying)
        return;
    childrenChanged(*object.above);
    refreshShown(object);
}

void Lifecycle::refreshShown(Object& object) {
    Components changed;
    markShown(object, changed);
    settle(changed);
}

void Lifecycle::markShown(Object& object, Components& changed) {
    const bool shown = object.active && object.above && object.above->shown;
    // A child's flag depends on its parent's, so if this one has not changed, nothing below needs
    // a visit.
    if (shown == object.shown)
        return;
    object.shown = shown;
    for (Component* component : object.components) {
        changed.push_back(component);
        if (!shown)
            scheduler.ownerHidden(*component);
    }
    for (Object* child : object.below)
        markShown(*child, changed);
}

void Lifecycle::settle(Component& component) {
    Components one{&component};
    settle(one);
}

// Any callback may show, hide or destroy the others, so each is looked at afresh when its turn comes.
void Lifecycle::settle(Components& components) {
    if (std::ranges::any_of(components, [](Ref<Component> component) { return component && !component->created; }))
        sortByStartOrder(components);

    for (const auto reference : components) {
        Component* component = reference.get();
        if (!component || component->created || !component->home->shown || component->home->dying)
            continue;
        // Set before the call, so that a nested settle from inside onCreate cannot create it
        // twice. Disabled components are created too; enabled counts only in the second loop.
        component->created = true;
        guarded(component, [&] { component->onCreate(); });
    }
    for (const auto reference : components) {
        Component* component = reference.get();
        if (!component)
            continue;
        const bool live = component->created && component->enabled && component->home->shown;
        if (live == component->live)
            continue;
        component->live = live;
        if (live && !component->started)
            starting.push_back(component);
        // The inUpdateList flag stays set while the entry is in the list, so switching off and on
        // between two updates adds no second entry.
        if (live && component->kind->implementation->updates && !std::exchange(component->inUpdateList, true))
            updating.push_back(component);
        guarded(component, [&] { live ? component->onEnable() : component->onDisable(); });
    }
}

void Lifecycle::sortByStartOrder(Components& components) {
    std::ranges::stable_sort(components, {},
                             [](Ref<Component> component) { return component ? component->startOrder() : 0; });
}

// An onStart may enable further components, which land in a fresh list and get another round. One
// switched off before its turn keeps started false, so settle queues it again when it is next
// enabled.
void Lifecycle::runStarts() {
    while (!starting.empty()) {
        auto batch = std::exchange(starting, {});
        sortByStartOrder(batch);
        for (const auto reference : batch) {
            Component* component = reference.get();
            if (component && component->live && !std::exchange(component->started, true))
                guarded(component, [&] { component->onStart(); });
        }
    }
}

void Lifecycle::runUpdates() {
    std::erase_if(updating, [](Ref<Component> component) {
        if (component && !component->live)
            component->inUpdateList = false;
        return !component || !component->live;
    });
    // The count is fixed beforehand and entries are reached by index, because an onUpdate may
    // append to the list: with three entries, a fourth added by the first waits for the next call.
    for (std::size_t index = 0, count = updating.size(); index < count; ++index) {
        Component* component = updating[index].get();
        if (component && component->live && component->started)
            guarded(component, [&] { component->onUpdate(); });
    }
}

void Lifecycle::childrenChanged(Object& parent) {
    // The size is read again each round, since a callback may add components to this object.
    for (std::size_t index = 0; index < parent.components.size(); ++index) {
        Component* component = parent.components[index];
        guarded(component, [&] { component->onChildrenChanged(); });
    }
}

// The flags are cleared before the calls, so a repeated goodbye does nothing, and a component that
// was never created gets no onDestroy.
void Lifecycle::sayGoodbye(Component& component) {
    if (std::exchange(component.live, false))
        guarded(&component, [&] { component.onDisable(); });
    if (std::exchange(component.created, false))
        guarded(&component, [&] { component.onDestroy(); });
}

// The whole tree is marked first, so that nothing a goodbye does can create a part of it again.
void Lifecycle::dismiss(Object& tree) {
    markDying(tree);
    for (const auto component : tree.getAllInChildren<Component>())
        if (component)
            sayGoodbye(*component);
    // Handles are released only now, so components can still reach one another during their
    // goodbyes.
    forget(tree);
}

void Lifecycle::markDying(Object& object) {
    object.dying = true;
    for (Object* child : object.below)
        markDying(*child);
}

// The memory may live on until freeDestroyed, but with the handles released the references left in
// the waiting lists test empty and are skipped.
void Lifecycle::forget(Object& object) {
    object.self.release();
    object.shown = false;
    for (Component* component : object.components)
        component->self.release();
    for (Object* child : object.below)
        forget(*child);
}

void Lifecycle::destroyNow(Object& object) {
    if (object.dying)
        return;
    dismiss(object);
    Object& parent = *object.above;
    std::erase(parent.below, &object);
    destroyed.emplace_back(&object);
    childrenChanged(parent);
}

void Lifecycle::destroyDoomed() {
    // A goodbye may doom further objects, hence the outer loop; one that already went with its
    // parent is an empty reference here.
    while (!doomed.empty())
        for (const auto object : std::exchange(doomed, {}))
            if (object)
                destroyNow(*object);
}

void Lifecycle::destroyEverything() {
    dismiss(*top);
}

} // namespace marvoni
