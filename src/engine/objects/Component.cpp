/*
 * Gives components their type queries and passes their state changes and routines on to the
 * world's lifecycle and scheduler. Routines are started in the component's name, which lets
 * stopRoutines end them together.
 */
#include "engine/objects/Component.h"

#include "engine/World.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Registry.h"
#include "engine/time/Scheduler.h"

namespace marvoni {
namespace {

Routine callLater(float seconds, std::function<void()> call) {
    co_await wait(seconds);
    call();
}

} // namespace

// The lifecycle flags are not copied, so a clone starts as neither created nor started.
Component::Component(const Component& original) : Node(original), kind(original.kind), enabled(original.enabled) {}

const std::string& Component::typeName() const {
    return kind->name;
}

bool Component::isA(std::string_view name) const {
    for (const ComponentType* type = kind; type; type = type->parent)
        if (type->name == name)
            return true;
    return false;
}

void Component::setEnabled(bool on) {
    // exchange returns the old value, so setting the same state again does nothing.
    if (std::exchange(enabled, on) != on)
        world().lifecycle->settle(*this);
}

void Component::retire() {
    // Cleared before the destruction, since onDestroy is meant only for components that were
    // created.
    created = false;
    destroyNow();
}

RoutineHandle Component::start(Routine routine) {
    // On a hidden object the routine is dropped and the handle is empty.
    return isShown() ? world().scheduler->start(*this, std::move(routine), true) : RoutineHandle();
}

RoutineHandle Component::startChain(Routine routine) {
    return world().scheduler->start(*this, std::move(routine), false);
}

RoutineHandle Component::after(float seconds, std::function<void()> call) {
    return startChain(callLater(seconds, std::move(call)));
}

void Component::stopRoutines() {
    world().scheduler->stopAllOf(*this);
}

} // namespace marvoni
