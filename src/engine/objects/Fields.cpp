/*
 * Converts the basic field types between scene data and C++ values. BuiltInCodec hands each type
 * to the matching readValue or writeValue overload, and remap matters only for Actions, which
 * refer to nodes. Bad input is reported as a ContentError. The list helpers at the end also serve
 * other readers, such as the one for clips.
 */
#include "engine/objects/Fields.h"

#include "engine/objects/Schema.h"

#include <cmath>
#include <fmt/core.h>

namespace marvoni {
namespace {

void readValue(std::string& value, const Data& data, FieldReader&) {
    // A bare number is accepted as text, so 5 becomes "5".
    value = data.isNumber() ? data.dump() : data.toString();
}

// A single number fills both parts: 2 gives (2, 2).
void readValue(Vec2& value, const Data& data, FieldReader&) {
    if (data.isNumber())
        value = {data.toFloat(), data.toFloat()};
    else if (data.isArray() && data.size() == 2)
        value = {data[0].toFloat(), data[1].toFloat()};
    else
        throw ContentError("needs a number or a pair of numbers, not " + data.dump());
}

void readValue(Colour& value, const Data& data, FieldReader&) {
    std::string digits = data.toString();
    // The short form doubles each digit: "#f80" becomes "#ff8800", and then gets full opacity.
    if (digits.size() == 4)
        digits = {digits[0], digits[1], digits[1], digits[2], digits[2], digits[3], digits[3]};
    if (digits.size() == 7)
        digits += "ff";
    // When all digits are valid the search gives npos, which is not below 9. This check also means
    // stoul below gets exactly eight hex digits.
    if (digits.size() != 9 || digits[0] != '#' || digits.find_first_not_of("0123456789abcdefABCDEF", 1) < 9)
        throw ContentError(data.dump() + " is not a colour");
    // For "#ff7a1a80" the upper 24 bits are the colour ff7a1a, and the last byte, 128, becomes an
    // alpha of about 0.5.
    const auto bits = static_cast<unsigned>(std::stoul(digits.substr(1), nullptr, 16));
    value = Colour::hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

void readValue(Picture& value, const Data& data, FieldReader& reader) {
    value = reader.picture(data);
}

void readValue(Sound& value, const Data& data, FieldReader& reader) {
    value = reader.sound(data);
}

void readValue(Data& value, const Data& data, FieldReader&) {
    value = data;
}

void readValue(Actions& value, const Data& data, FieldReader& reader) {
    value.calls.clear();
    // A single call counts as a list of one. Nulls are skipped, so null alone means no calls.
    for (const Data& call : data.isArray() ? entriesIn(data) : std::vector{data})
        if (!call.isNull())
            value.calls.push_back(reader.action(call.toString()));
}

Data writeValue(const Data& value) {
    return value;
}

Data writeValue(Vec2 value) {
    return Data::array().add(value.x).add(value.y);
}

Data writeValue(Colour value) {
    // Rounds instead of cutting off, so that a byte read as a share of 255 is written back as the
    // same byte.
    const auto byte = [](float part) { return static_cast<int>(std::lround(part * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

Data writeValue(const Picture& value) {
    return value ? value.name() : Data();
}

Data writeValue(const Sound& value) {
    return value ? value.path : Data();
}

// Writes the action names only, without targets or arguments.
Data writeValue(const Actions& value) {
    Data names = Data::array();
    for (const Action& action : value.calls)
        names.add(action.info->name);
    return names;
}

} // namespace

template <class Value>
void BuiltInCodec<Value>::read(Value& value, const Data& data, FieldReader& reader) {
    readValue(value, data, reader);
}

template <class Value>
Data BuiltInCodec<Value>::write(const Value& value) {
    return writeValue(value);
}

template <class Value>
void BuiltInCodec<Value>::remap([[maybe_unused]] Value& value, const CloneMap& map) {
    // The other types hold no references to nodes and stay as they are.
    if constexpr (std::is_same_v<Value, Actions>) {
        for (Action& action : value.calls) {
            action.target = map.copyOf(action.target.get());
            action.reference = map.copyOf(action.reference.get());
        }
    }
}

// The template bodies are in this file, so each type needs its instantiation here, as well as a
// readValue and a writeValue.
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Colour>;
template struct BuiltInCodec<Picture>;
template struct BuiltInCodec<Sound>;
template struct BuiltInCodec<Data>;
template struct BuiltInCodec<Actions>;

Data describeNode(const Node* node) {
    return node ? node->path() : Data();
}

// Accepts one string or a list, and one string with braces may yield several names. Entries that
// are not strings, such as a time with its picture, pass through unchanged.
std::vector<Data> namesIn(const Data& list) {
    std::vector<Data> names;
    for (const Data& entry : list.isString() ? std::vector{list} : entriesIn(list)) {
        if (!entry.isString()) {
            names.push_back(entry);
            continue;
        }
        // Each expanded name is given the file of the entry it came from.
        for (auto& name : expandBraces(entry.toString()))
            names.emplace_back(std::move(name)).setFileLike(entry);
    }
    return names;
}

std::vector<Data> entriesIn(const Data& list, int count) {
    if (!list.isArray())
        throw ContentError("needs a list, not " + list.dump());
    // A negative count accepts any length.
    if (count >= 0 && list.size() != count)
        throw ContentError(fmt::format("needs {} entries", count));
    return std::vector<Data>(list.begin(), list.end());
}

} // namespace marvoni
