// How each kind of field is read from a scene, shown to the play-tester and carried over into a clone.
#pragma once

#include "engine/content/Data.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"

#include <array>
#include <optional>
#include <type_traits>

namespace marvoni {

/// Picks from an object what a reference wants of it: the object itself, one of its components, or null.
struct NodeKind {
    Node* (*pick)(Object& object);
    const std::type_info& type;
};

template <class T>
Node* pickNode(Object& object) {
    if constexpr (std::is_base_of_v<T, Object>)
        return &object;
    else
        return object.get<T>().get();
}

template <class T>
inline constexpr NodeKind nodeKind{&pickNode<T>, typeid(T)};

/// Finds what a scene's values name, as seen from the object being filled in. Throws ContentError for what it cannot.
class FieldReader {
public:
    virtual Node* reference(const std::string& id, const NodeKind& kind) = 0;
    /// Like `reference`, but "Plates/*" gives every child of Plates that is of the kind.
    virtual std::vector<Node*> references(const std::string& pattern, const NodeKind& kind) = 0;
    /// The nearest of its kind in the tree, or null.
    virtual Node* nearest(const NodeKind& kind) = 0;
    virtual std::vector<Node*> all(const NodeKind& kind) = 0;
    virtual Picture picture(const Data& name) = 0;
    virtual Sound sound(const Data& name) = 0;
    /// The contents of another JSON file.
    virtual const Data& file(ContentKind kind, const Data& name) = 0;
    virtual Action action(const std::string& call) = 0;

protected:
    ~FieldReader() = default;
};

/// Gives the copy of a node inside a cloned tree, and any other node as it is.
class CloneMap {
public:
    virtual Node* copyOf(Node* original) const = 0;

protected:
    ~CloneMap() = default;
};

/// Specialise this to use a type of your own as a field; a struct can simply have a `describe` instead.
template <class Value>
struct FieldCodec;

template <class Value>
requires std::is_arithmetic_v<Value> || std::is_enum_v<Value>
struct FieldCodec<Value> {
    static void read(Value& value, const Data& data, FieldReader&) {
        if constexpr (std::is_same_v<Value, bool>)
            value = data.toBool();
        else if constexpr (std::is_floating_point_v<Value>)
            value = static_cast<Value>(data.toDouble());
        else
            value = static_cast<Value>(data.toInt());
    }
    static Data write(const Value& value) {
        if constexpr (std::is_same_v<Value, bool>)
            return value;
        else
            return static_cast<double>(value);
    }
    static void remap(Value&, const CloneMap&) {}
};

template <class Value>
concept BuiltInField = std::same_as<Value, std::string> || std::same_as<Value, Vec2> || std::same_as<Value, Colour> ||
    std::same_as<Value, Picture> || std::same_as<Value, Sound> || std::same_as<Value, Data> ||
    std::same_as<Value, Actions>;

template <class Value>
struct BuiltInCodec {
    static void read(Value& value, const Data& data, FieldReader& reader);
    static Data write(const Value& value);
    static void remap(Value& value, const CloneMap& map);
};

template <BuiltInField Value>
struct FieldCodec<Value> : BuiltInCodec<Value> {};

/// A reference as the play-tester shows it: the path of its target, or null.
Data describeNode(const Node* node);
/// The entries of a list of names, with braces expanded. A single string is a list too.
std::vector<Data> namesIn(const Data& list);
/// The entries of an array, which must have `count` of them unless that is negative.
std::vector<Data> entriesIn(const Data& list, int count = -1);

template <class T>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& value, const Data& data, FieldReader& reader) {
        value = static_cast<T*>(reader.reference(data.toString(), nodeKind<T>));
    }
    static void link(Ref<T>& value, FieldReader& reader) { value = static_cast<T*>(reader.nearest(nodeKind<T>)); }
    static Data write(const Ref<T>& value) { return describeNode(value.get()); }
    static void remap(Ref<T>& value, const CloneMap& map) { value = static_cast<T*>(map.copyOf(value.get())); }
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static std::vector<Data> entries(const Data& data) {
        return std::is_same_v<Item, Picture> || std::is_same_v<Item, Sound> ? namesIn(data) : entriesIn(data);
    }
    static Data write(const List& list) {
        Data data = Data::array();
        for (const Item& item : list)
            data.add(FieldCodec<Item>::write(item));
        return data;
    }
    static void remap(List& list, const CloneMap& map) {
        if constexpr (!std::is_arithmetic_v<Item>)
            for (Item& item : list)
                FieldCodec<Item>::remap(item, map);
    }
};

template <class Item>
struct FieldCodec<std::vector<Item>> : ListCodec<std::vector<Item>> {
    static void read(std::vector<Item>& list, const Data& data, FieldReader& reader) {
        list.clear();
        for (const Data& entry : FieldCodec::entries(data)) {
            Item item{};
            if (!entry.isNull())
                FieldCodec<Item>::read(item, entry, reader);
            list.push_back(std::move(item));
        }
    }
};

template <class T>
struct FieldCodec<std::vector<Ref<T>>> : ListCodec<std::vector<Ref<T>>> {
    static void read(std::vector<Ref<T>>& list, const Data& data, FieldReader& reader) {
        list.clear();
        for (const Data& entry : namesIn(data)) {
            if (entry.isNull())
                list.emplace_back();
            else
                append(list, reader.references(entry.toString(), nodeKind<T>));
        }
    }
    static void link(std::vector<Ref<T>>& list, FieldReader& reader) { append(list, reader.all(nodeKind<T>)); }
    static void append(std::vector<Ref<T>>& list, const std::vector<Node*>& nodes) {
        for (Node* node : nodes)
            list.push_back(static_cast<T*>(node));
    }
};

/// A list whose length the scene must get right.
template <class Item, std::size_t count>
struct FieldCodec<std::array<Item, count>> : ListCodec<std::array<Item, count>> {
    static void read(std::array<Item, count>& list, const Data& data, FieldReader& reader) {
        std::vector<Item> items;
        FieldCodec<std::vector<Item>>::read(items, data, reader);
        if (items.size() != count)
            throw ContentError("needs " + std::to_string(count) + " entries");
        for (std::size_t index = 0; index < count; ++index)
            list[index] = items[index];
    }
};

/// A `std::map` by string, written as a JSON object.
template <class Map>
requires std::same_as<typename Map::key_type, std::string>
struct FieldCodec<Map> {
    using Codec = FieldCodec<typename Map::mapped_type>;

    static void read(Map& map, const Data& data, FieldReader& reader) {
        if (!data.isObject())
            throw ContentError("needs named entries");
        for (int index = 0; index < data.size(); ++index)
            Codec::read(map[data.keyAt(index)], data[index], reader);
    }
    static Data write(const Map& map) {
        Data data = Data::object();
        for (const auto& [key, value] : map)
            data.set(key, Codec::write(value));
        return data;
    }
    static void remap(Map& map, const CloneMap& clones) {
        for (auto& [key, value] : map)
            Codec::remap(value, clones);
    }
};

template <class Value>
struct FieldCodec<std::optional<Value>> {
    static void read(std::optional<Value>& value, const Data& data, FieldReader& reader) {
        FieldCodec<Value>::read(value.emplace(), data, reader);
    }
    static Data write(const std::optional<Value>& value) { return value ? FieldCodec<Value>::write(*value) : Data(); }
    static void remap(std::optional<Value>& value, const CloneMap& map) {
        if (value)
            FieldCodec<Value>::remap(*value, map);
    }
};

} // namespace marvoni
