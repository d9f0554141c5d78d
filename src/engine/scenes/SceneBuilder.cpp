/*
 * The constructor builds the whole tree of objects and queues each component with a pointer to its
 * unread fields; `fillIn` then works through the queue. Because all objects exist by then, a field
 * may refer to one that stands later in the scene. While fields are read, the codecs call back
 * into the overrides here, which search outward from `here` and note the files they touch. The
 * pointers lead into the blueprint, which the builder therefore shares ownership of. ContentErrors
 * pass through `fail`, which adds the place.
 */
#include "engine/scenes/SceneBuilder.h"

#include "engine/content/Library.h"
#include "engine/content/PictureSource.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Registry.h"
#include "engine/objects/TypeName.h"
#include "engine/widgets/Image.h"

#include <algorithm>
#include <fmt/core.h>

namespace marvoni {
namespace {

const ActionInfo* findAction(const Node* node, const std::string& name) {
    static const ActionInfo everyObjects[] = {
        {"show", ActionInfo::Argument::none, nullptr, [](Node& target, const Action&) { target.show(); }},
        {"hide", ActionInfo::Argument::none, nullptr, [](Node& target, const Action&) { target.hide(); }},
    };
    if (const auto* component = dynamic_cast<const Component*>(node)) {
        // Searched from the end, so of two actions with the same name the later one wins. The
        // common ones below come last and can be replaced by a component's own.
        const auto& actions = component->type().implementation->description.actions;
        for (auto action = actions.rbegin(); action != actions.rend(); ++action)
            if (name == action->name)
                return &*action;
    }
    for (const ActionInfo& action : everyObjects)
        if (name == action.name)
            return &action;
    return nullptr;
}

template <class Test>
Node* firstComponent(Object& object, const Test& test) {
    const auto found = std::ranges::find_if(object.componentList(), test);
    return found == object.componentList().end() ? nullptr : *found;
}

// Lets a yes or no stand for a number: "true" gives 1 and "false" gives 0.
double numberIn(const std::string& text) {
    const Data value = Data::parse(text, "the argument");
    return value.isNumber() ? value.toFloat() : value.toBool();
}

} // namespace

SceneBuilder::SceneBuilder(std::shared_ptr<const Blueprint> source, Library& library, const Registry& registry)
    : blueprint(std::move(source)), library(library), registry(registry) {
    // The root has to be opened first: it must be number 0, the parent of the top objects and the
    // end of each outward search.
    index.open(*root, "", -1);
    for (const Data& object : blueprint->objects)
        buildObject(object, 0);
    index.close(0);
}

void SceneBuilder::fail(const std::string& file, const Object& object, const std::string& what) const {
    // The second file is named only when the object was written somewhere other than in the
    // scene's own file.
    const auto place = file.empty() || file == blueprint->file ? "" : " (from " + file + ")";
    throw ContentError(fmt::format("{}: {}{}: {}", blueprint->file, object.path(), place, what));
}

void SceneBuilder::buildObject(const Data& source, int parent) {
    // Compared rather than converted, because there is no object yet to name in an error.
    // `applyProperty` does the conversion later, inside the `try`.
    const bool active = source.get("active", true) != Data(false);
    Object& object = Lifecycle::buildChild(index.object(parent), "Object", active);
    std::string id;
    const int number = [&] {
        try {
            // The name falls back on the id, and the id on the name: {"id": "door"} and {"name":
            // "door"} both give "door" twice, and with neither both are "Object". An empty name
            // shows as "Object" but leaves the id empty unless one is given.
            FieldCodec<std::string>::read(id, source.get("name", source.get("id", "Object")), *this);
            object.rename(id.empty() ? "Object" : id);
            FieldCodec<std::string>::read(id, source.get("id", id), *this);
            return index.open(object, id, parent);
        } catch (const ContentError& error) {
            fail(source.file(), object, fmt::format("name: {}", error.what()));
        }
    }();

    for (int member = 0; member < source.size(); ++member) {
        const std::string& key = source.keyAt(member);
        const Data& value = source[member];
        try {
            // Null counts as not written, so a null parameter can remove a property or a whole
            // component.
            if (value.isNull())
                continue;
            if (!isComponentKey(key)) {
                applyProperty(object, key, value);
                continue;
            }
            const ComponentType* type = registry.find(key);
            if (!type)
                throw ContentError("no such type");
            // `enabled` is needed to create the component, so it is read now and left out by
            // `fill`; the other fields wait until all objects exist.
            Component& component = Lifecycle::buildComponent(object, *type, value.get("enabled", true).toBool());
            components.push_back({&component, &value, number, &source.file()});
        } catch (const ContentError& error) {
            fail(source.file(), object, fmt::format("{}: {}", key, error.what()));
        }
    }
    // Asked after the loop because the image and the component that handles taps may be written in
    // either order.
    if (firstComponent(object, [](Component* each) { return each->type().implementation->handlesTaps; }))
        if (const auto image = object.image())
            image->takesTaps = true;

    if (const Data* children = source.find("children"))
        for (const Data& child : *children)
            buildObject(child, number);
    // Only now are all descendants numbered, so the range that the index searches takes them in.
    index.close(number);
}

void SceneBuilder::applyProperty(Object& object, const std::string& key, const Data& value) {
    const auto pair = [&] {
        Vec2 result;
        FieldCodec<Vec2>::read(result, value, *this);
        return result;
    };
    // `active` already took effect when the object was built, and is converted here only to check
    // it. `name`, `id` and `children` are handled by `buildObject`; other keys are errors, so that
    // misspellings show.
    if (key == "at")
        object.setLocalPosition(pair());
    else if (key == "scale")
        object.setScale(pair());
    else if (key == "rotation")
        object.setRotation(value.toFloat());
    else if (key == "size")
        object.size = pair();
    else if (key == "pivot")
        object.pivot = pair();
    else if (key == "opacity")
        object.opacity = value.toFloat();
    else if (key == "active")
        value.toBool();
    else if (key != "name" && key != "id" && key != "children")
        throw ContentError("objects have no such property");
}

void SceneBuilder::fillIn(float share) {
    // The goal counts from the start, not from the last call: with 10 components, 0.25 fills 2 and
    // a following 0.5 fills 3 more. A share of 1 uses the exact count, so rounding can't leave one
    // out.
    const auto goal = share >= 1 ? components.size() : static_cast<std::size_t>(share * components.size());
    for (; filled < goal; ++filled) {
        const Unfilled& next = components[filled];
        try {
            fill(next);
        } catch (const ContentError& error) {
            fail(*next.file, index.object(next.object),
                 fmt::format("{}: {}", next.component->typeName(), error.what()));
        }
    }
}

void SceneBuilder::fill(const Unfilled& unfilled) {
    // Must be set before any field is read, as references, nearest lookups and action targets
    // start from it.
    here = unfilled.object;
    const ComponentClass& implementation = *unfilled.component->type().implementation;
    const Data& given = *unfilled.fields;
    // Without a short form or `enabled` the fields can be read as they stand; otherwise a cleaned
    // copy is made below.
    if (!given.find("") && !given.find("enabled")) {
        implementation.description.read(unfilled.component, given, *this);
        return;
    }
    if (given.find("") && !implementation.firstField)
        throw ContentError("has no fields");
    Data fields = Data::object();
    // Moves the short form's value to the component's first field and drops `enabled`: {"": 5,
    // "enabled": false} becomes just the first field with 5.
    for (int member = 0; member < given.size(); ++member)
        if (const std::string& key = given.keyAt(member); key != "enabled")
            fields.set(key.empty() ? implementation.firstField : key, given[member]);
    implementation.description.read(unfilled.component, fields, *this);
}

Node* SceneBuilder::reference(const std::string& id, const NodeKind& kind) {
    Node* found = index.named(here, id, kind.pick);
    if (!found)
        throw ContentError(fmt::format("no {} by the id \"{}\"", plainName(kind.type), id));
    return found;
}

std::vector<Node*> SceneBuilder::references(const std::string& pattern, const NodeKind& kind) {
    if (!pattern.ends_with("/*"))
        return {reference(pattern, kind)};
    std::vector<Node*> found;
    for (Object* child : reference(pattern.substr(0, pattern.size() - 2), nodeKind<Object>)->object()->childList())
        if (Node* node = kind.pick(*child))
            found.push_back(node);
    return found;
}

Node* SceneBuilder::nearest(const NodeKind& kind) {
    // The address of `kind` is the key under which the index remembers answers, so a kind must be
    // one lasting object, not a temporary.
    return index.nearest(here, &kind, kind.pick);
}

std::vector<Node*> SceneBuilder::all(const NodeKind& kind) {
    return index.all(&kind, kind.pick);
}

Picture SceneBuilder::picture(const Data& name) {
    // Kept so that `filesUsed` can later ask each picture for the files of its drawing.
    return pictures.emplace_back(library.picture(name.toString(), name.file()));
}

Sound SceneBuilder::sound(const Data& name) {
    // `insert` gives the stored name whether it was new or already there, and elements of a set
    // keep their address as it grows.
    return {*otherFiles.insert(library.locate(soundFiles, name.toString(), name.file())).first};
}

const Data& SceneBuilder::file(ContentKind kind, const Data& name) {
    return library.json(*otherFiles.insert(library.locate(kind, name.toString(), name.file())).first);
}

Node* SceneBuilder::actionTarget(const std::string& target, const std::string& name) {
    // A component type goes before an id. If the type is known but no object has such a component,
    // the word is still tried as an id.
    if (const ComponentType* type = registry.find(target)) {
        const auto ofType = [&](Object& object) {
            return firstComponent(object, [&](Component* each) { return each->isA(target); });
        };
        if (Node* found = index.nearest(here, type, ofType))
            return found;
    }
    // An object with this id counts only if it or one of its components can do the action;
    // otherwise the search goes on to others. Components go first, and since each can show and
    // hide, the object itself is the target only when it has none.
    return index.named(here, target, [&](Object& object) {
        Node* able = firstComponent(object, [&](Component* each) { return findAction(each, name); });
        return able || !findAction(&object, name) ? able : &object;
    });
}

Action SceneBuilder::action(const std::string& call) {
    // For "Door.open(3)" the bracket is at 9 and the dot at 4, which gives the target "Door", the
    // action "open" and the text "3". Searching back from the bracket keeps the dot in an argument
    // such as 0.5 out of it. Without a bracket, `open` is the length of the call.
    const auto open = std::min(call.find('('), call.size());
    const auto dot = call.rfind('.', open);
    if (dot == std::string::npos || (open < call.size() && !call.ends_with(')')))
        throw ContentError(fmt::format("\"{}\" is not of the form Target.action(argument)", call));
    const auto name = call.substr(dot + 1, open - dot - 1);

    Action action{.target = actionTarget(call.substr(0, dot), name)};
    action.info = action.target ? findAction(action.target.get(), name) : nullptr;
    if (!action.info)
        throw ContentError(fmt::format("nothing can do \"{}\"", call));
    if (open < call.size())
        action.text = call.substr(open + 1, call.size() - open - 2);

    using Argument = ActionInfo::Argument;
    // Empty brackets are the same as none, so "Door.show()" passes.
    if (action.info->argument == Argument::none && !action.text.empty())
        throw ContentError(fmt::format("\"{}\" takes no argument", name));
    if (action.info->argument == Argument::number)
        action.number = numberIn(action.text);
    // An empty argument leaves the reference unset instead of failing.
    if (action.info->argument == Argument::reference && !action.text.empty())
        action.reference = reference(action.text, *action.info->referenceKind);
    return action;
}

std::set<std::string> SceneBuilder::filesUsed() const {
    std::set<std::string> files = otherFiles;
    files.insert(blueprint->file);
    files.insert(blueprint->prefabs.begin(), blueprint->prefabs.end());
    // Pictures are asked only here, so the result is complete for a scene once `fillIn(1)` has
    // run.
    for (const Picture& used : pictures)
        files.insert(used.source()->drawing.files.begin(), used.source()->drawing.files.end());
    return files;
}

} // namespace marvoni
