/*
 * Reads, writes and remaps values through lists of type-erased fields, and runs lists of actions.
 * Each field first locates its value in the owner, then hands it to the operations for its type.
 */
#include "engine/objects/Schema.h"

#include <algorithm>
#include <fmt/core.h>

namespace marvoni {

void Description::add(const FieldInfo& field) {
    fields.push_back(field);
}

void Description::add(ActionInfo action) {
    actions.push_back(std::move(action));
}

void Description::read(void* owner, const Data& data, FieldReader& reader) const {
    if (!data.isObject())
        throw ContentError("needs named fields");
    for (int index = 0; index < data.size(); ++index) {
        const std::string& name = data.keyAt(index);
        // Searching from the back lets a subclass's field win over an inherited one of the same
        // name.
        const auto field = std::find_if(fields.rbegin(), fields.rend(), [&](auto& each) { return name == each.name; });
        if (field == fields.rend() || field->isState)
            throw ContentError(fmt::format("no field \"{}\"", name));
        try {
            if (!data[index].isNull())
                field->operations->read(field->locate(owner, field->member), data[index], reader);
        } catch (const ContentError& error) {
            // Nested records add their names in turn, so a bad `x` inside `area` reads "area: x:
            // ...".
            throw ContentError(fmt::format("{}: {}", name, error.what()));
        }
    }
    // A link given as null was skipped above, so it is filled here just like one that is missing.
    for (const FieldInfo& field : fields) {
        const Data* given = field.link ? data.find(field.name) : nullptr;
        if (field.link && (!given || given->isNull()))
            field.link(field.locate(owner, field.member), reader);
    }
}

Data Description::write(const void* owner) const {
    Data data = Data::object();
    // State fields are included, although `read` refuses them.
    for (const FieldInfo& field : fields)
        data.set(field.name, field.operations->write(field.locate(const_cast<void*>(owner), field.member)));
    return data;
}

void Description::remap(void* owner, const CloneMap& map) const {
    for (const FieldInfo& field : fields)
        field.operations->remap(field.locate(owner, field.member), map);
}

void Actions::operator()() const {
    // An action may well destroy the button that holds this list.
    for (const Action& action : std::vector(calls))
        action.info->call(*action.target, action);
}

} // namespace marvoni
