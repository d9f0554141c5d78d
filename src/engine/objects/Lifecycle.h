// Owns the tree of objects, and sees that each component gets its callbacks once and in order.
#pragma once

#include "engine/objects/Component.h"

#include <memory>

namespace marvoni {

class Scheduler;

class Lifecycle {
public:
    explicit Lifecycle(Scheduler& scheduler);
    ~Lifecycle();

    // The tree is three unnamed objects under an unnamed root, drawn in this order: the scene, the kept objects, and
    // those kept above everything.
    Object& root() { return *top; }
    Object& scene() { return *top->below.front(); }
    Object& kept() { return *top->below[1]; }
    Object& foremost() { return *top->below.back(); }

    // Building a tree that is not in the game yet: no callbacks run until it is inserted.
    static Object& buildChild(Object& parent, std::string name, bool active = true);
    static Component& buildComponent(Object& object, const ComponentType& type, bool enabled = true);
    Object& insert(std::unique_ptr<Object> tree, Object& parent);
    /// Inserts what lies below `holder`, and returns the last of it.
    Ref<Object> insertChildren(std::unique_ptr<Object> holder, Object& parent);
    /// Destroys the present scene, calls `between`, then creates and starts the new one.
    void replaceScene(std::unique_ptr<Object> tree, const std::function<void()>& between);

    Object& clone(const Object& original, Object& parent, Vec2 localPosition);
    void move(Object& object, Object& parent, int index);
    void setActive(Object& object, bool active);
    /// Gives a component the callbacks that are due after it was added, enabled or disabled.
    void settle(Component& component);

    void destroyLater(Object& object) { doomed.push_back(&object); }
    void destroyNow(Object& object);
    void destroyEverything();

    void runStarts();
    void runUpdates();
    void destroyDoomed();
    void freeDestroyed() { destroyed.clear(); }

private:
    using Components = std::vector<Ref<Component>>;
    class Copier;

    void refreshShown(Object& object);
    void markShown(Object& object, Components& changed);
    void settle(Components& components);
    static void sortByStartOrder(Components& components);
    static void sayGoodbye(Component& component);
    static void dismiss(Object& tree);
    static void markDying(Object& object);
    static void forget(Object& object);
    static void childrenChanged(Object& parent);

    Scheduler& scheduler;
    std::unique_ptr<Object> top;
    Components starting;
    Components updating;
    std::vector<Ref<Object>> doomed;
    /// Kept in memory until the frame ends, since a callback may destroy its own object and run on.
    std::vector<std::unique_ptr<Object>> destroyed;
};

} // namespace marvoni
