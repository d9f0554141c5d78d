/*
 * Records component types in tables that refer to each other: names lead to types, and types lead
 * to their parent and the class that implements them. Each entry builds on earlier ones, so a base
 * class or parent must be registered first, and mistakes in that order throw `std::logic_error`.
 */
#include "engine/objects/Registry.h"

#include "engine/objects/TypeName.h"

#include <deque>
#include <map>
#include <typeindex>

namespace marvoni {

// Types and classes are pointed to from other entries, so they must never move. A deque that grows
// at its end and a map both keep their elements in place; a vector would not.
struct Registry::Tables {
    std::deque<ComponentClass> classes;
    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byClass;
};

// The root has no parent and no `create`. It must exist before anything else, because `add` uses
// Component as the default base.
Registry::Registry() : tables(std::make_unique<Tables>()) {
    ComponentType& base = tables->byName["Component"];
    base = {.name = "Component", .implementation = &tables->classes.emplace_back()};
    tables->byClass[typeid(Component)] = &base;
}

Registry::~Registry() = default;

const ComponentType* Registry::find(std::string_view name) const {
    const auto found = tables->byName.find(name);
    return found == tables->byName.end() ? nullptr : &found->second;
}

const ComponentType* Registry::find(const std::type_info& id) const {
    const auto found = tables->byClass.find(id);
    return found == tables->byClass.end() ? nullptr : found->second;
}

void Registry::alias(std::string_view name, std::string_view parentName) {
    addType(name, parentName, nullptr, {});
}

ComponentClass& Registry::addClass(const std::type_info& id, const std::type_info& base, std::string_view name,
                                   std::string_view parentName) {
    const ComponentType* baseType = find(base);
    if (!baseType)
        throw std::logic_error(std::string(name) + " is registered before its base class " + plainName(base));
    ComponentType& type = addType(name, parentName.empty() ? baseType->name : parentName, nullptr, {});

    ComponentClass& added = tables->classes.emplace_back();
    added.id = &id;
    // The base's fields are copied, so those of the new class follow them. A later change to the
    // base's description would not reach this copy.
    added.description = baseType->implementation->description;
    added.firstField = baseType->implementation->firstField;
    type.implementation = &added;
    tables->byClass.emplace(id, &type);
    return added;
}

ComponentType& Registry::addType(std::string_view name, std::string_view parentName, const std::type_info* id,
                                 std::function<void(Component&)> fill) {
    const std::string key(name);
    const ComponentType* parent = find(parentName);
    if (!parent)
        throw std::logic_error(key + " is registered before its parent " + std::string(parentName));
    // A row may stand below a parent of a more general class, so its implementation comes from
    // `id`. An alias has no `id` and shares its parent's.
    const ComponentType* model = id ? find(*id) : parent;
    if (!model)
        throw std::logic_error(key + " is registered before its class " + plainName(*id));
    if (find(name))
        throw std::logic_error(key + " is registered twice");
    return tables->byName[key] = {key, parent, model->implementation, std::move(fill)};
}

void Registry::noteFirstField(ComponentClass& added, std::size_t inherited) {
    // With 2 inherited fields and 3 in all, `fields[2]` becomes the first field. A class that adds
    // none keeps its base's.
    if (added.description.fields.size() > inherited)
        added.firstField = added.description.fields[inherited].name;
}

} // namespace marvoni
