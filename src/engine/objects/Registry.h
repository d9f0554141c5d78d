// Every component type that scenes may name: C++ classes, rows that fill a class with data, and plain further names.
//
//     registry.add<Stove>("Stove");
//     registry.add<CookBurnStove, Stove>("CookBurnStove");
//     registry.alias("Table1_Stove", "CookBurnStove");
//     registry.row<CookBurnStove>("Table1_SteakStove", "Table1_Stove", [](CookBurnStove& stove) { ... });
#pragma once

#include "engine/objects/Schema.h"

#include <memory>

namespace marvoni {

/// One C++ class.
struct ComponentClass {
    const std::type_info* id = nullptr;
    /// Both null for an abstract class.
    Component* (*create)() = nullptr;
    Component* (*copy)(const Component& original) = nullptr;
    bool updates = false;
    bool handlesTaps = false;
    Description description;
    /// The field that `"Type": value` stands for.
    const char* firstField = nullptr;
};

/// One name.
struct ComponentType {
    std::string name;
    const ComponentType* parent = nullptr;
    const ComponentClass* implementation = nullptr;
    /// Runs on each new component, after its parents' and before the scene's values are read.
    std::function<void(Component&)> fill;
};

class Registry {
public:
    Registry();
    ~Registry();

    /// A class, after its base class `Base`. `parentName` places it below a row or alias of that base instead.
    template <class T, class Base = Component>
    void add(std::string_view name, std::string_view parentName = {}) {
        static_assert(std::is_base_of_v<Base, T>);
        ComponentClass& added = addClass(typeid(T), typeid(Base), name, parentName);
        if constexpr (!std::is_abstract_v<T>) {
            added.create = []() -> Component* { return new T(); };
            added.copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
        }
        added.updates = !inheritsUpdate<T>;
        added.handlesTaps = !inheritsTap<T>;
        if constexpr (requires(Schema<T> & schema) { T::describe(schema); }) {
            const auto inherited = added.description.fields.size();
            Schema<T> schema(added.description);
            T::describe(schema);
            noteFirstField(added, inherited);
        }
    }

    /// A type that is the class `T` filled in by `fill`. `parentName` names `T`, a base of it, or a row or alias of
    /// one.
    template <class T, class Fill>
    void row(std::string_view name, std::string_view parentName, Fill fill) {
        addType(name, parentName, &typeid(T), [fill](Component& component) { fill(static_cast<T&>(component)); });
    }

    /// A subtype that adds nothing but its name.
    void alias(std::string_view name, std::string_view parentName);

    /// Null when there is none.
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(const std::type_info& id) const;

private:
    // A callback that a class has not overridden is still a member of Component.
    using Unchanged = void (Component::*)();
    template <class T>
    static constexpr bool inheritsUpdate = requires {
        requires std::is_same_v<decltype(&T::onUpdate), Unchanged>;
    };
    template <class T>
    static constexpr bool inheritsTap = requires {
        requires std::is_same_v<decltype(&T::onTap), Unchanged>;
    };

    ComponentClass& addClass(const std::type_info& id, const std::type_info& base, std::string_view name,
                             std::string_view parentName);
    ComponentType& addType(std::string_view name, std::string_view parentName, const std::type_info* id,
                           std::function<void(Component&)> fill);
    static void noteFirstField(ComponentClass& added, std::size_t inherited);

    struct Tables;
    std::unique_ptr<Tables> tables;
};

} // namespace marvoni
