/*
 * Creates objects, owns the components and children that hang on them and measures them, leaving
 * the callbacks due to new objects and components to Lifecycle.
 */
#include "engine/objects/Object.h"

#include "engine/World.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Registry.h"
#include "engine/objects/TypeName.h"
#include "engine/widgets/Image.h"

namespace marvoni {

Ref<Object> Object::create(std::string name, Ref<Node> parent) {
    Lifecycle& lifecycle = *world().lifecycle;
    return &lifecycle.insert(std::make_unique<Object>(std::move(name)), parent ? *parent->object() : lifecycle.scene());
}

Object::Object(std::string name) : label(std::move(name)) {
    home = this;
}

// Takes the whole subtree with it, without calling onDisable or onDestroy; dismiss has to see to
// those beforehand.
Object::~Object() {
    for (const Component* component : components)
        delete component;
    for (const Object* child : below)
        delete child;
}

void Object::rename(std::string name) {
    label = std::move(name);
}

Rect Object::localBounds() const {
    // A set size wins over the picture, and with neither the rectangle is empty. A size of 100 by
    // 40 with pivot (0.5, 0.5) spans (-50, -20) to (50, 20).
    Vec2 extent = size.value_or(Vec2());
    if (const auto shownImage = size ? nullptr : image())
        extent = shownImage->picture.size();
    const Vec2 corner = extent * pivot * -1;
    return {corner, corner + extent};
}

Rect Object::worldBounds() const {
    return worldTransform().boundsOf(localBounds());
}

Transform Object::localTransform() const {
    return Transform::of(place, stretch, degrees);
}

Transform Object::worldTransform() const {
    return above ? above->worldTransform() * localTransform() : localTransform();
}

Component* Object::addComponent(const std::type_info& id) {
    const ComponentType* type = world().registry.find(id);
    if (!type)
        throw Fault(plainName(id) + " is not registered");
    Component& component = Lifecycle::buildComponent(*this, *type);
    // On a shown object onCreate and onEnable can run before this returns, while onStart waits for
    // runStarts.
    world().lifecycle->settle(component);
    return &component;
}

} // namespace marvoni
