/*
 * Turns the objects of a scene file into a plain tree: repeats become copies, false conditions
 * drop objects, prefabs are put in place and overrides are applied. `expandInto` handles each
 * source and calls `expand`, which recurses through `instantiate` for prefabs and `normalise` for
 * children. Parameters are substituted before an object is expanded, so conditions and prefab
 * names may depend on them. Paths of the prefabs used are collected in the blueprint along the
 * way.
 */
#include "engine/scenes/Blueprint.h"

#include "engine/content/Library.h"
#include "engine/scenes/Parameters.h"

#include <fmt/core.h>

namespace marvoni {
namespace {

// Depth starts at 0 and grows by one for each level of children and each prefab entered, so
// ordinary nesting counts towards this limit too. Depth 80 still passes and 81 throws, which ends
// the recursion of a prefab that contains itself.
constexpr int deepestNesting = 80;
constexpr int mostRepeats = 2000;

/// An error that already names its file and object.
struct LocatedError : ContentError {
    using ContentError::ContentError;
};

bool isFalse(const Data& value) {
    return value.isNull() || value == Data(false) || value == Data(0) || value == Data("");
}

// Numbers become text as well, so an object whose id is the number 3 can be found by the path "3".
std::string textOf(const Data& value) {
    return value.isString() ? value.toString() : value.dump();
}

// Makes one parameter set for each copy. A list gives one per element, a string one per brace
// expansion, and a number that many sets with only the counters.
std::vector<Data> parameterSets(const Data& repeat) {
    std::vector<Data> items(repeat.begin(), repeat.end());
    if (repeat.isString()) {
        for (auto& text : expandBraces(repeat.toString()))
            items.emplace_back(std::move(text)).setFileLike(repeat);
    } else if (!repeat.isArray()) {
        if (repeat.toInt() < 0 || repeat.toInt() > mostRepeats)
            throw ContentError("cannot repeat " + repeat.dump() + " times");
        items.assign(repeat.toInt(), Data::object());
    }

    // A name that only some sets give is null in the others.
    Data blank = Data::object();
    for (const Data& item : items)
        for (int index = 0; item.isObject() && index < item.size(); ++index)
            blank.set(item.keyAt(index), {});

    std::vector<Data> sets;
    for (const Data& item : items) {
        const int number = static_cast<int>(sets.size());
        // `i` counts from 0 and `n` from 1. For [{"a": 5}, {"b": 6}] the second set is a = null, b
        // = 6, i = 1, n = 2. An item's own keys are set last, so they can replace the counters.
        Data& set = sets.emplace_back(blank).set("i", number).set("n", number + 1);
        if (!item.isObject())
            set.set("item", item);
        for (int index = 0; item.isObject() && index < item.size(); ++index)
            set.set(item.keyAt(index), item[index]);
    }
    return sets;
}

// Works out a prefab's parameters in the order it declares them. Undeclared names are refused, so
// a misspelt one does not go unnoticed. A value given as null still counts as given and does not
// bring back the default.
Data parametersOf(Data declared, const Data& given) {
    if (declared.isNull())
        declared = Data::object();
    for (int index = 0; index < given.size(); ++index)
        if (!declared.find(given.keyAt(index)))
            throw ContentError(fmt::format("the prefab has no parameter \"{}\"", given.keyAt(index)));
    // A default may use the parameters declared before it.
    Data parameters = Data::object();
    for (int index = 0; index < declared.size(); ++index) {
        const Data* value = given.find(declared.keyAt(index));
        parameters.set(declared.keyAt(index), value ? *value : substitute(declared[index], parameters));
    }
    return parameters;
}

// Lays `changes` over `object`. Children are appended, two objects are combined field by field,
// and other values are replaced: {a: 1, b: 2} changed by {b: 3} gives {a: 1, b: 3}. A null
// replaces a component but leaves any other key as it was. Both sides should have been through
// `normalise`, or a component's short form would replace all its fields.
void merge(Data& object, Data changes) {
    for (int index = 0; index < changes.size(); ++index) {
        const std::string& key = changes.keyAt(index);
        Data& value = changes.begin()[index];
        Data* present = object.find(key);
        if (present && key == "children") {
            for (Data& child : value)
                present->add(std::move(child));
        } else if (present && present->isObject() && value.isObject()) {
            // Taken out first, so that it comes after a short form that means the same field.
            for (int field = 0; field < value.size(); ++field) {
                present->take(value.keyAt(field));
                present->set(value.keyAt(field), value[field]);
            }
        } else if (isComponentKey(key) || !value.isNull()) {
            object.set(key, std::move(value));
        }
    }
}

/// The shallowest object of that id below `object`.
Data* findBelow(Data& object, const std::string& id) {
    // The queue grows while it is walked, so the loop uses an index; iterators would be
    // invalidated. The starting object itself is never a match.
    std::vector<Data*> queue{&object};
    for (std::size_t index = 0; index < queue.size(); ++index) {
        Data* children = queue[index]->find("children");
        for (int child = 0; children && child < children->size(); ++child) {
            Data& candidate = children->begin()[child];
            // The name serves only where there is no id.
            if (textOf(candidate.get("id", candidate.get("name", ""))) == id)
                return &candidate;
            queue.push_back(&candidate);
        }
    }
    return nullptr;
}

// Both references must outlive the expander. Finished objects go into the list passed to
// `expandInto`; the blueprint itself only receives prefab paths.
class Expander {
public:
    Expander(Library& library, Blueprint& blueprint) : library(library), blueprint(blueprint) {}

    /// `source` is an object, a list of them, or null.
    void expandInto(Data& list, Data source, int depth) {
        // Nested lists are flattened into the same result, at the same depth.
        if (source.isArray()) {
            for (Data& item : source)
                expandInto(list, std::move(item), depth);
            return;
        }
        if (source.isNull())
            return;
        // Both are read now because `source` may have been moved from by the time an error is
        // caught.
        const std::string file = source.file();
        const std::string name = textOf(source.get("name", source.get("prefab", "an unnamed object")));
        try {
            if (!source.isObject())
                throw ContentError(source.dump() + " is not an object");
            if (depth > deepestNesting)
                throw ContentError("a prefab contains itself");
            if (source.find("repeat"))
                repeatInto(list, std::move(source), depth);
            else if (Data object = expand(std::move(source), depth); !object.isNull())
                list.add(std::move(object));
        } catch (const LocatedError&) {
            // The innermost object has already put its file and name in front, so the objects
            // around it must not add theirs.
            throw;
        } catch (const ContentError& error) {
            throw LocatedError(fmt::format("{}: {}: {}", file, name, error.what()));
        }
    }

private:
    void repeatInto(Data& list, Data source, int depth) {
        // These keys are taken out before substitution, so they cannot use the parameters of the
        // repeat they define.
        const Data repeat = source.take("repeat");
        const Data step = source.take("step");
        const Data columnCount = source.take("columns");
        const int columns = columnCount.isNull() ? 0 : columnCount.toInt();
        int number = 0;
        for (const Data& parameters : parameterSets(repeat)) {
            Data object = expand(substitute(source, parameters), depth);
            // With 3 columns, copy 4 lies at across 1, down 1, so a step of [10, 20] moves it by
            // (10, 20). Without columns both equal the copy's number, which makes a straight line:
            // copy 4 moves by (40, 80).
            const int across = columns > 0 ? number % columns : number;
            const int down = columns > 0 ? number / columns : number;
            // Counted before the check for a dropped object, so that one leaves a gap in the
            // layout and the rest keep their places.
            ++number;
            if (object.isNull())
                continue;
            if (!step.isNull()) {
                // Read after expansion, so a position that comes from the prefab is shifted too.
                const Data at = object.get("at", Data::array().add(0).add(0));
                object.set("at", Data::array()
                                     .add(at[0].toDouble() + step[0].toDouble() * across)
                                     .add(at[1].toDouble() + step[1].toDouble() * down));
            }
            list.add(std::move(object));
        }
    }

    /// Null when the object is dropped.
    Data expand(Data source, int depth) {
        // A missing condition must be told from a null one, since null counts as false and would
        // drop the object.
        if (source.find("if") && isFalse(source.take("if")))
            return {};
        const Data prefab = source.take("prefab");
        const Data with = source.take("with");
        const Data overrides = source.take("overrides");
        Data object = normalise(std::move(source), depth);
        if (!prefab.isNull()) {
            Data instance = instantiate(prefab, with, depth);
            if (instance.isNull())
                return {};
            // The object's own values go over those of the prefab, and its children come after the
            // prefab's. If the prefab drops itself, the object goes with it.
            merge(instance, std::move(object));
            object = std::move(instance);
        }
        // Overrides come last, so they win over both and can reach children from either.
        for (int index = 0; index < overrides.size(); ++index) {
            Data* target = &object;
            // For "table/stove", the shallowest "table" is found first, then the shallowest
            // "stove" below it. Levels in between may be left out.
            for (const auto& id : split(overrides.keyAt(index), '/'))
                if (!(target = findBelow(*target, id)))
                    throw ContentError(fmt::format("nothing to override by the id \"{}\"", overrides.keyAt(index)));
            merge(*target, normalise(overrides[index], depth));
        }
        return object;
    }

    Data instantiate(const Data& prefab, const Data& with, int depth) {
        const auto path = library.locate(prefabFiles, prefab.toString(), prefab.file());
        blueprint.prefabs.insert(path);
        Data body = library.json(path);
        // `params` leaves the body before substitution, because `parametersOf` resolves the
        // defaults itself, one after another.
        const Data parameters = parametersOf(body.take("params"), with);
        Data made = Data::array();
        // Going through `expandInto` lets a prefab's body have a condition or be based on another
        // prefab. A dropped body leaves the list empty, which is returned as null.
        expandInto(made, substitute(body, parameters), depth + 1);
        if (made.size() > 1)
            throw ContentError(path + " must be one object");
        return made.size() ? std::move(*made.begin()) : Data();
    }

    Data normalise(Data object, int depth) {
        for (int index = 0; index < object.size(); ++index) {
            const std::string& key = object.keyAt(index);
            Data& value = object.begin()[index];
            if (key == "children") {
                Data children = Data::array();
                expandInto(children, std::move(value), depth + 1);
                value = std::move(children);
                // Each child has been through `normalise` in its own expansion, so the checks
                // below are not repeated for it.
                continue;
            }
            requireNoParameters(value);
            // Short forms become objects so that `merge` can combine them with a prefab's fields.
            // `true` names a component without setting any field. Null stays null, which lets it
            // replace a component in `merge`.
            if (isComponentKey(key) && !value.isObject() && !value.isNull())
                value = value == Data(true) ? Data::object() : Data::object().set("", std::move(value));
        }
        return object;
    }

    Library& library;
    Blueprint& blueprint;
};

} // namespace

Blueprint expandObjects(Library& library, const Data& objects) {
    Blueprint blueprint{.file = objects.file()};
    // The first error leaves through here, so the caller never receives a partly filled blueprint.
    Expander(library, blueprint).expandInto(blueprint.objects, objects, 0);
    return blueprint;
}

} // namespace marvoni
