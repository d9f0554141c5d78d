// A component lists its fields and actions once, in `static void describe(Schema<T>&)`. Loading, cloning, checking and
// the play-tester all work from that list. Include this where `describe` is defined, not in headers.
#pragma once

#include "engine/objects/Fields.h"

namespace marvoni {

/// Member pointers of every type are stored as pointers into this, and cast back by the function stored beside them.
struct Erased {};

struct FieldInfo {
    struct Operations {
        void (*read)(void* value, const Data& data, FieldReader& reader);
        Data (*write)(const void* value);
        void (*remap)(void* value, const CloneMap& map);
    };

    const char* name;
    char Erased::*member;
    /// `owner` is the Component, or the plain struct, that has the field.
    void* (*locate)(void* owner, char Erased::*member);
    const Operations* operations;
    /// Null unless the field fills itself in when the scene does not name it.
    void (*link)(void* value, FieldReader& reader);
    bool isState;
};

struct ActionInfo {
    enum class Argument { none, number, text, reference };

    const char* name;
    Argument argument;
    const NodeKind* referenceKind;
    std::function<void(Node& target, const Action& action)> call;
};

/// The fields and actions of one type, its parents' first.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;

    void add(const FieldInfo& field);
    void add(ActionInfo action);
    void read(void* owner, const Data& data, FieldReader& reader) const;
    Data write(const void* owner) const;
    void remap(void* owner, const CloneMap& map) const;
};

template <class Value>
inline constexpr FieldInfo::Operations fieldOperations{
    [](void* value, const Data& data, FieldReader& reader) {
        FieldCodec<Value>::read(*static_cast<Value*>(value), data, reader);
    },
    [](const void* value) { return FieldCodec<Value>::write(*static_cast<const Value*>(value)); },
    [](void* value, const CloneMap& map) { FieldCodec<Value>::remap(*static_cast<Value*>(value), map); }};

/// How an action's one argument is written in a scene and handed to the member function.
template <class Value>
struct ActionArgument {
    static constexpr bool isText = std::is_same_v<Value, std::string>;
    static constexpr auto form = isText ? ActionInfo::Argument::text : ActionInfo::Argument::number;
    static constexpr const NodeKind* kind = nullptr;

    static Value from(const Action& action) {
        if constexpr (isText)
            return action.text;
        else
            return static_cast<Value>(action.number);
    }
};

template <class T>
struct ActionArgument<Ref<T>> {
    static constexpr auto form = ActionInfo::Argument::reference;
    static constexpr const NodeKind* kind = &nodeKind<T>;

    static Ref<T> from(const Action& action) { return static_cast<T*>(action.reference.get()); }
};

template <class T>
class Schema {
public:
    explicit Schema(Description& description) : description(description) {}

    /// A value that the scene may set. `"Type": value` in a scene is short for the type's first field.
    template <class Value, class Owner>
    Schema& field(const char* name, Value Owner::*member) {
        return add<Value>(name, member, nullptr, false);
    }

    /// The same, read and written in a way of its own.
    template <class Value>
    Schema& field(const char* name, Value T::*member, const FieldInfo::Operations& operations) {
        description.add(FieldInfo{name, reinterpret_cast<char Erased::*>(member), &locate<Value>, &operations});
        return *this;
    }

    /// A reference that needs no wiring: unless the scene names one, it is the nearest component of its type in the
    /// tree (empty if there is none). A list gets all of them, in scene order.
    template <class Value, class Owner>
    Schema& link(const char* name, Value Owner::*member) {
        const auto fill = [](void* value, FieldReader& reader) {
            FieldCodec<Value>::link(*static_cast<Value*>(value), reader);
        };
        return add<Value>(name, member, fill, false);
    }

    /// A value kept at run time. Scenes cannot set it; the play-tester shows it, and clones remap its references.
    template <class Value, class Owner>
    Schema& state(const char* name, Value Owner::*member) {
        return add<Value>(name, member, nullptr, true);
    }

    /// Something a button or a clip can call. A routine is started.
    template <class Result, class Owner>
    Schema& action(const char* name, Result (Owner::*method)()) {
        description.add({name, ActionInfo::Argument::none, nullptr,
                         [method](Node& target, const Action&) { call(static_cast<T&>(target), method); }});
        return *this;
    }

    /// The same with one argument: a number, a flag, a string or a reference.
    template <class Result, class Owner, class Parameter>
    Schema& action(const char* name, Result (Owner::*method)(Parameter)) {
        using Argument = ActionArgument<std::remove_cvref_t<Parameter>>;
        description.add({name, Argument::form, Argument::kind, [method](Node& target, const Action& action) {
                             call(static_cast<T&>(target), method, Argument::from(action));
                         }});
        return *this;
    }

private:
    template <class Method, class... Arguments>
    static void call(T& target, Method method, const Arguments&... arguments) {
        if constexpr (std::is_same_v<decltype((target.*method)(arguments...)), Routine>)
            target.Component::start((target.*method)(arguments...));
        else
            (target.*method)(arguments...);
    }

    template <class Value>
    static void* locate(void* owner, char Erased::*member) {
        using Handed = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return &(static_cast<T*>(static_cast<Handed*>(owner))->*reinterpret_cast<Value T::*>(member));
    }

    template <class Value>
    Schema& add(const char* name, Value T::*member, void (*link)(void*, FieldReader&), bool isState) {
        description.add(FieldInfo{name, reinterpret_cast<char Erased::*>(member), &locate<Value>,
                                  &fieldOperations<Value>, link, isState});
        return *this;
    }

    Description& description;
};

/// A plain struct with a `describe` of its own is a field too, written as a JSON object.
template <class Record>
requires requires(Schema<Record>& schema) {
    Record::describe(schema);
}
struct FieldCodec<Record> {
    static const Description& description() {
        static const Description once = [] {
            Description fields;
            Schema<Record> schema(fields);
            Record::describe(schema);
            return fields;
        }();
        return once;
    }
    static void read(Record& record, const Data& data, FieldReader& reader) {
        description().read(&record, data, reader);
    }
    static Data write(const Record& record) { return description().write(&record); }
    static void remap(Record& record, const CloneMap& map) { description().remap(&record, map); }
};

} // namespace marvoni
