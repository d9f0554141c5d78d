// A JSON value that keeps its members in written order and remembers which file it came from. Reading it as the wrong
// kind, or asking for what is not there, throws ContentError.
#pragma once

#include "engine/content/ContentNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace marvoni {

class Data {
public:
    enum class Kind : char { null, boolean, number, string, array, object };

    Data();
    Data(bool value);
    Data(int value);
    Data(double value);
    Data(std::string value);
    Data(const char* value);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    static Data array();
    static Data object();
    /// `file` is for error messages, and for finding the pictures and prefabs that the text names.
    static Data parse(std::string_view text, const std::string& file);
    static Data load(const Resources& resources, const std::string& path);

    Kind kind() const { return type; }
    bool isNull() const { return type == Kind::null; }
    bool isNumber() const { return type == Kind::number; }
    bool isString() const { return type == Kind::string; }
    bool isArray() const { return type == Kind::array; }
    bool isObject() const { return type == Kind::object; }

    bool toBool() const;
    /// Only a whole number that fits.
    int toInt() const;
    float toFloat() const;
    double toDouble() const;
    const std::string& toString() const;

    // Arrays and objects both count, iterate and index by position.
    int size() const { return static_cast<int>(values.size()); }
    const Data& operator[](int index) const;
    const Data* begin() const { return values.data(); }
    const Data* end() const { return values.data() + values.size(); }
    Data* begin() { return values.data(); }
    Data* end() { return values.data() + values.size(); }

    const Data& operator[](std::string_view key) const;
    /// Null when there is no such member.
    const Data* find(std::string_view key) const;
    Data* find(std::string_view key);
    /// The member, or `absent`.
    Data get(std::string_view key, Data absent) const;
    const std::string& keyAt(int index) const;

    Data& add(Data item);
    /// Replaces the member or appends it. Returns this object, for chaining.
    Data& set(std::string key, Data value);
    /// Removes the member and returns it, or null.
    Data take(std::string_view key);

    const std::string& file() const;
    void setFileLike(const Data& other) { origin = other.origin; }

    /// As JSON on one line.
    std::string dump() const;
    bool operator==(const Data& other) const;

private:
    friend struct DataParser;

    void require(Kind wanted) const;

    Kind type = Kind::null;
    double number = 0;
    std::string text;
    std::vector<Data> values;
    std::vector<std::string> keys;
    const std::string* origin = nullptr;
};

} // namespace marvoni
