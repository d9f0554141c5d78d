// A thing in a scene: a name, a place in the tree, a transform, and the components that give it looks and behaviour.
#pragma once

#include "engine/objects/Node.h"

#include <optional>

namespace marvoni {

/// A change to how an object is drawn that the rules never see, so that clips and button dips cannot fight with them.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
};

class Object final : public Node {
public:
    /// A new, empty, active object as the last child of `parent`, or at the top of the scene.
    static Ref<Object> create(std::string name, Ref<Node> parent = nullptr);

    explicit Object(std::string name);
    Object(const Object&) = delete;
    ~Object() override;

    /// The box that its picture, text or view fills. Without one, a picture has its native size.
    std::optional<Vec2> size;
    /// Where in that box the object's position lies: (0, 0) is the top left, (1, 1) the bottom right.
    Vec2 pivot{0.5f, 0.5f};
    /// Fades the object with everything below it.
    float opacity = 1;
    Pose pose;

    void rename(std::string name);
    /// Its box around its own origin: `size`, or else that of its picture.
    Rect localBounds() const;
    Rect worldBounds() const;
    Transform localTransform() const;
    Transform worldTransform() const;

    /// Adds a component of a registered type.
    template <class T>
    Ref<T> add() {
        return static_cast<T*>(addComponent(typeid(T)));
    }

    // The lists themselves, for walks that change nothing.
    const std::vector<Object*>& childList() const { return below; }
    const std::vector<Component*>& componentList() const { return components; }

private:
    friend class Lifecycle;
    friend class Node;

    Component* addComponent(const std::type_info& type);

    std::string label;
    Object* above = nullptr;
    std::vector<Object*> below;
    std::vector<Component*> components;
    Vec2 place;
    Vec2 stretch{1, 1};
    float degrees = 0;
    bool active = true;
    bool shown = false;
    bool dying = false;
};

} // namespace marvoni
