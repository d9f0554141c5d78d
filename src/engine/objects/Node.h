// What objects and components have in common. Every operation here is about the object: asked of a component, it goes
// to the object that carries it, so `plate->hide()` and `stove->position()` need no detour.
#pragma once

#include "engine/Geometry.h"
#include "engine/objects/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace marvoni {

class Component;
class Image;
class Object;

class Node {
public:
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    Handle handle() const { return self; }
    Ref<Object> object() const;
    const std::string& name() const;
    /// The names from the top of the scene down, joined by slashes.
    std::string path() const;

    // The tree. Sibling order is draw order: later ones lie on top.

    /// Empty at the top of a scene.
    Ref<Object> parent() const;
    int childCount() const;
    /// Empty when there is no such child.
    Ref<Object> child(int index) const;
    Ref<Object> lastChild() const;
    std::vector<Ref<Object>> children() const;
    /// The first descendant of that name, or empty.
    Ref<Object> findChild(std::string_view name) const;
    /// Whether this is `ancestor` or lies somewhere below it.
    bool isWithin(Ref<Node> ancestor) const;
    /// Whether this is drawn after `other`, so that it lies on top where the two meet. A child lies over its parents.
    bool liesOver(Ref<Node> other) const;
    /// Becomes the last child, or goes to the top of the scene. World position and local scale stay as they are.
    void setParent(Ref<Node> newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront();
    void moveToBack();

    // The transform. Positions are on the screen unless they are called local; scale and rotation are local.

    Vec2 position() const;
    void setPosition(Vec2 position);
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    Vec2 scale() const;
    void setScale(Vec2 scale);
    void setScale(float scale);
    /// Degrees, clockwise.
    float rotation() const;
    void setRotation(float degrees);

    // Activity.

    /// The object's own flag.
    bool isActive() const;
    /// Active, and so are all its ancestors.
    bool isShown() const;
    void setActive(bool active);
    void show();
    void hide();

    // Components. Asking for a type finds its subtypes, also on inactive objects; the answer is empty when none is.

    template <class T>
    Ref<T> get() const {
        return static_cast<T*>(findComponent(&isOfType<T>, Search::here));
    }
    /// Here or on any descendant.
    template <class T>
    Ref<T> getInChildren() const {
        return static_cast<T*>(findComponent(&isOfType<T>, Search::below));
    }
    /// Here or on any ancestor.
    template <class T>
    Ref<T> getInParents() const {
        return static_cast<T*>(findComponent(&isOfType<T>, Search::above));
    }
    /// All here and below, in scene order.
    template <class T>
    std::vector<Ref<T>> getAllInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : findComponents(&isOfType<T>))
            found.push_back(static_cast<T*>(component));
        return found;
    }
    Ref<Image> image() const;

    // Life.

    /// A copy of the object and all below it, in the same place, as the last child of the same parent.
    Ref<Object> clone() const;
    /// A copy at the same world position, as the last child of `newParent`.
    Ref<Object> cloneUnder(Ref<Node> newParent) const;
    /// Destroys the object at the end of the frame.
    void destroy();
    void destroyNow();
    /// Lifts the object, with its children, out of the scene: it survives scene changes and is drawn above them.
    void keepAcrossScenes();
    /// The same, and drawn above every other kept object, those kept later included: for words that nothing may cover.
    void keepAboveEverything();

protected:
    Node();
    Node(const Node&);

    Object* home = nullptr;

private:
    friend class Lifecycle;

    enum class Search { here, below, above };
    using Test = bool (*)(const Component*);

    template <class T>
    static bool isOfType(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    Component* findComponent(Test test, Search search) const;
    std::vector<Component*> findComponents(Test test) const;

    Handle self;
};

} // namespace marvoni
