/*
 * Holds JSON values as a tree of Data and converts to and from the JSON library, which stays out
 * of the header. Parsing builds the library's tree first, then DataParser copies it and marks
 * every value with its file. The typed readers go through require(), which throws ContentError on
 * the wrong kind. In an object, keys and values are parallel lists, so whatever changes one must
 * change the other at the same position.
 */
#include "engine/content/Data.h"

#include "engine/host/Host.h"

#include <climits>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <set>

namespace marvoni {
namespace {

using Json = nlohmann::ordered_json;

constexpr int deepestNesting = 200;

const char* nameOf(Data::Kind kind) {
    // Must stay in the order of Data::Kind, whose value is the index.
    constexpr const char* names[] = {"null", "true or false", "a number", "a string", "a list", "an object"};
    return names[static_cast<int>(kind)];
}

/// File names live for the whole run, so that a value needs only a pointer to its own.
const std::string* remember(const std::string& file) {
    static std::set<std::string> files;
    // A set never moves its elements, so the pointer stays good as more names are added, and the
    // same name gives the same pointer.
    return &*files.insert(file).first;
}

Json toJson(const Data& data) {
    switch (data.kind()) {
    case Data::Kind::null:
        return nullptr;
    case Data::Kind::boolean:
        return data.toBool();
    case Data::Kind::number: {
        const double number = data.toDouble();
        // Below 1e15 a double holds whole numbers exactly, so 3 is written as 3 and not 3.0.
        // Others are rounded to four decimals: 0.123456 becomes 0.1235.
        const bool isWhole = number == std::floor(number) && std::abs(number) < 1e15;
        return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(std::round(number * 1e4) / 1e4);
    }
    case Data::Kind::string:
        return data.toString();
    default:
        Json json = data.isArray() ? Json::array() : Json::object();
        // Indexing an array one past its end, or an object by a new key, makes the library add the
        // entry.
        for (int index = 0; index < data.size(); ++index)
            (data.isArray() ? json[index] : json[data.keyAt(index)]) = toJson(data[index]);
        return json;
    }
}

} // namespace

struct DataParser {
    const std::string* file;

    Data convert(const Json& json, int depth) const {
        // Bounds the recursion, so that deeply nested text ends in an error and not in an
        // exhausted stack.
        if (depth > deepestNesting)
            throw ContentError(*file + ": nested too deeply");
        Data data = json.is_boolean()  ? Data(json.get<bool>())
                    : json.is_number() ? Data(json.get<double>())
                    : json.is_string() ? Data(json.get<std::string>())
                    : json.is_array()  ? Data::array()
                    : json.is_object() ? Data::object()
                                       : Data();
        data.origin = file;
        if (!json.is_structured())
            return data;
        data.values.reserve(json.size());
        for (auto member = json.begin(); member != json.end(); ++member) {
            // An array leaves the keys empty, which is why find() gives null on one.
            if (json.is_object())
                data.keys.push_back(member.key());
            data.values.push_back(convert(*member, depth + 1));
        }
        return data;
    }
};

Data::Data() = default;
// Shares the number field, as 0 or 1; the type tells true from 1.
Data::Data(bool value) : type(Kind::boolean), number(value) {}
Data::Data(int value) : type(Kind::number), number(value) {}
Data::Data(double value) : type(Kind::number), number(value) {}
Data::Data(std::string value) : type(Kind::string), text(std::move(value)) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion to building a std::string.
Data::Data(const char* value) : Data(std::string(value)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::array() {
    Data data;
    data.type = Kind::array;
    return data;
}

Data Data::object() {
    Data data;
    data.type = Kind::object;
    return data;
}

Data Data::parse(std::string_view text, const std::string& file) {
    try {
        // The two flags make the library throw on bad text and skip comments in it.
        return DataParser{remember(file)}.convert(Json::parse(text, nullptr, true, true), 0);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's message starts with a bracketed identifier, which is cut off at the first
        // space.
        throw ContentError(fmt::format("{}: {}", file, reason.substr(reason.find(' ') + 1)));
    }
}

Data Data::load(const Resources& resources, const std::string& path) {
    const auto text = resources.read(path);
    if (!text)
        throw ContentError(path + ": no such file");
    return parse(*text, path);
}

void Data::require(Kind wanted) const {
    // The value is quoted in the message, cut to 60 bytes so that a large object does not flood
    // it.
    if (type != wanted)
        throw ContentError(fmt::format("needs {}, not {}", nameOf(wanted), dump().substr(0, 60)));
}

bool Data::toBool() const {
    require(Kind::boolean);
    return number != 0;
}

int Data::toInt() const {
    require(Kind::number);
    // 2.0 passes and 2.5 does not. The range is tested before the cast because converting a double
    // that does not fit is undefined.
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX)
        throw ContentError("needs a whole number, not " + dump());
    return static_cast<int>(number);
}

float Data::toFloat() const {
    constexpr double largest = 1e9;
    if (std::abs(toDouble()) > largest)
        throw ContentError(dump() + " is too large");
    return static_cast<float>(number);
}

double Data::toDouble() const {
    require(Kind::number);
    return number;
}

const std::string& Data::toString() const {
    require(Kind::string);
    return text;
}

const Data& Data::operator[](int index) const {
    // Objects can be read by position too. A plain value has size 0, so every index throws.
    if (index < 0 || index >= size())
        throw ContentError(fmt::format("has no entry {}", index));
    return values[index];
}

const Data& Data::operator[](std::string_view key) const {
    const Data* member = find(key);
    if (!member)
        throw ContentError(fmt::format("has no member \"{}\"", key));
    return *member;
}

const Data* Data::find(std::string_view key) const {
    // A linear scan. The pointer it gives lasts only until the values are added to or removed
    // from.
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (keys[index] == key)
            return &values[index];
    return nullptr;
}

Data* Data::find(std::string_view key) {
    // The cast is sound because this overload is called on an object that is not const.
    return const_cast<Data*>(std::as_const(*this).find(key));
}

Data Data::get(std::string_view key, Data absent) const {
    const Data* member = find(key);
    // A member written as null counts as absent, so the default replaces it.
    return member && !member->isNull() ? *member : absent;
}

const std::string& Data::keyAt(int index) const {
    require(Kind::object);
    // An index out of range throws std::out_of_range here, not ContentError.
    return keys.at(index);
}

Data& Data::add(Data item) {
    require(Kind::array);
    values.push_back(std::move(item));
    return *this;
}

Data& Data::set(std::string key, Data value) {
    require(Kind::object);
    // An existing member keeps its place in the written order.
    if (Data* member = find(key)) {
        *member = std::move(value);
    } else {
        keys.push_back(std::move(key));
        values.push_back(std::move(value));
    }
    return *this;
}

Data Data::take(std::string_view key) {
    Data* member = find(key);
    if (!member)
        return {};
    // Worked out before anything is erased, since erasing makes the member pointer stale.
    const auto index = member - values.data();
    Data taken = std::move(*member);
    values.erase(values.begin() + index);
    keys.erase(keys.begin() + index);
    return taken;
}

const std::string& Data::file() const {
    // Static, so that the returned reference outlives the call for values built in code, which
    // have no file.
    static const std::string none;
    return origin ? *origin : none;
}

std::string Data::dump() const {
    // Invalid UTF-8 is replaced rather than thrown on, so that error messages can quote any value.
    // Numbers come out rounded as in toJson, so text read back may differ slightly.
    return toJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Data::operator==(const Data& other) const {
    // Member order matters, but the file of origin does not.
    return type == other.type && number == other.number && text == other.text && keys == other.keys &&
           values == other.values;
}

} // namespace marvoni
