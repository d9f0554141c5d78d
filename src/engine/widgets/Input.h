// Turns fingers, the mouse and keys into taps, drags and typing for the objects under them. Points are in screen units.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Pointer.h"

namespace marvoni {

/// Told of every tap, before and after the handler has it: the guide must know which taps follow its hand.
class TapWitness {
public:
    virtual void beforeTap(Object& handler) = 0;
    virtual void afterTap() = 0;

protected:
    ~TapWitness() = default;
};

class Input {
public:
    static inline TapWitness* witness = nullptr;

    /// `finger` tells several touches apart; the mouse is one more.
    void press(long finger, Vec2 point);
    void move(long finger, Vec2 point);
    void lift(long finger, Vec2 point);
    /// Lets go of every finger without a tap.
    void liftAll();
    void wheel(Vec2 point, float notches);

    void type(const std::string& text);
    void key(EditKey key);
    void back();

    /// The topmost object there that takes taps, or empty.
    static Ref<Object> hitAt(Vec2 point);
    /// The object whose handlers a tap there would call, or empty.
    static Ref<Object> handlerAt(Vec2 point);

private:
    struct Touch {
        long finger;
        Vec2 start;
        Vec2 last;
        Ref<Object> handler;
        Ref<Component> dragger;
        bool isDragging = false;
    };

    void tap(Object& handler);
    void setFocus(Ref<Component> component);
    static void end(const Touch& touch);

    std::vector<Touch> touches;
    Ref<Component> focus;
};

} // namespace marvoni
