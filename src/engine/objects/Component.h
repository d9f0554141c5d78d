// The base of all behaviour. A component sits on an object, is told what happens to it, and starts the animations and
// routines that make up the game's visible steps.
#pragma once

#include "engine/content/Picture.h"
#include "engine/objects/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace marvoni {

class Canvas;
class Graphic;
class Registry;
struct ComponentType;
template <class T>
class Schema;

/// Clones are made with the copy constructor, so components stay copyable.
class Component : public Node {
public:
    /// Once, when the object is first shown. The scene's values are in place; other components may not be created yet.
    virtual void onCreate() {}
    /// Once, after every creation callback and before the first update.
    virtual void onStart() {}
    /// Every step while shown and enabled, whatever the time scale.
    virtual void onUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// On destruction, scene change and quit, if the component was ever created.
    virtual void onDestroy() {}
    /// The game goes to the background, and comes back.
    virtual void onPause() {}
    virtual void onResume() {}
    /// A tap landed on this object's image, or on one below it with no handler of its own.
    virtual void onTap() {}
    /// Offered to shown components, the topmost first, until one answers true.
    virtual bool onBackKey() { return false; }
    /// A child was added, removed, reordered, shown or hidden.
    virtual void onChildrenChanged() {}
    /// Lower numbers are created and started earlier; equal ones go in scene order.
    virtual int startOrder() const { return 0; }
    /// Before anything is drawn in a frame: the moment to work out poses. Neither this nor `draw` may add, move or
    /// destroy objects.
    virtual void prepareToDraw() {}
    virtual void draw(Canvas& canvas) {}

    const ComponentType& type() const { return *kind; }
    /// The name it is registered under; for a row, the row's name.
    const std::string& typeName() const;
    /// Whether its registered type is `name` or descends from it.
    bool isA(std::string_view name) const;

    /// A disabled component is not drawn, updated or tapped, and starts only once it is enabled.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);

    // Routines.

    /// Runs at once up to its first wait. It dies when the object is hidden, and does not start on a hidden one.
    RoutineHandle start(Routine routine);
    /// For a chain of animations written as a routine: like them, it also starts and runs on a hidden object.
    RoutineHandle startChain(Routine routine);
    /// A delayed call in game time, made on hidden objects too, but not once this component is gone.
    RoutineHandle after(float seconds, std::function<void()> call);
    /// Ends this component's routines, chains and delayed calls.
    void stopRoutines();

    // Animations. Each reads its start value when it begins, and ends without completing if its target is destroyed.

    Tween moveTo(Ref<Node> target, Vec2 position, float seconds) const;
    Tween moveLocallyTo(Ref<Node> target, Vec2 localPosition, float seconds) const;
    /// Moves there in `hops` arcs of the given height.
    Tween jumpTo(Ref<Node> target, Vec2 position, float height, int hops, float seconds) const;
    /// Turns to that very angle: 720 is two full turns from 0.
    Tween rotateTo(Ref<Node> target, float degrees, float seconds) const;
    Tween scaleTo(Ref<Node> target, float scale, float seconds) const;
    Tween scaleTo(Ref<Node> target, Vec2 scale, float seconds) const;
    /// Scales to `peak`, then to `rest`, as one animation.
    Tween pulse(Ref<Node> target, float peak, float secondsUp, float rest, float secondsDown) const;
    /// Swings out by `strength` and back `swings` times, dying down to where it began.
    Tween punchScale(Ref<Node> target, float strength, float seconds, int swings = 3) const;
    Tween fadeTo(Ref<Graphic> target, float alpha, float seconds) const;
    Tween fillTo(Ref<Image> target, float amount, float seconds) const;
    /// Any other property: `apply` gets the share of the way, 0 to 1. It also ends when this component goes.
    Tween animate(Ref<Node> target, float seconds, std::function<void(float)> apply) const;

protected:
    Component() = default;
    Component(const Component& original);

    /// For a long-lived service's `onCreate`. The first one takes the slot and is kept across scenes; a later one
    /// destroys its object, never starts, and gets false.
    template <class T>
    bool becomeInstance(Ref<T>& instance) {
        if (instance) {
            retire();
            return false;
        }
        instance = static_cast<T*>(this);
        keepAcrossScenes();
        return true;
    }

private:
    friend class Lifecycle;
    friend class Scheduler;

    void retire();

    const ComponentType* kind = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    /// Between `onEnable` and `onDisable`.
    bool live = false;
    bool inUpdateList = false;
    bool everRanRoutines = false;
};

} // namespace marvoni
