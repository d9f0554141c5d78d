// References to objects and components that read as empty once their target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace marvoni {

class Node;

/// A mistake in the game's rules or scenes, such as using an empty reference. It ends the callback in which it
/// happens and is logged; the game goes on.
class Fault : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A place in the table of living nodes. The generation tells its present holder from earlier ones.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    static Handle claim(Node* node);
    void release() const;
    Node* node() const;
    friend bool operator==(Handle, Handle) = default;
};

[[noreturn]] void faultOnEmptyRef(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(const U* node) : handle(node ? node->handle() : Handle()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : handle(other.handle) {}

    /// The target or null. Never keep the pointer beyond the present callback.
    T* get() const { return static_cast<T*>(handle.node()); }
    T* operator->() const {
        T* target = get();
        if (!target)
            faultOnEmptyRef(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return handle.node() != nullptr; }

    /// The same target as a subtype, or empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle.node() == other.handle.node();
    }
    bool operator==(const Node* node) const { return handle.node() == node; }

private:
    template <class>
    friend class Ref;

    Handle handle;
};

} // namespace marvoni
