/*
 * Fills blanks in strings and keys and returns a new tree, with file origins carried over so that
 * relative names still resolve. An object that holds a `repeat` is treated specially: the names
 * which the repeat defines are taken out of the parameters for its members, so their blanks
 * survive until the repeat is written out.
 */
#include "engine/scenes/Parameters.h"

#include <cctype>

namespace marvoni {
namespace {

struct Blank {
    std::size_t start;
    std::size_t end;
    std::string_view name;
};

// Takes an unsigned character because the <cctype> functions are undefined for negative values.
bool continuesName(unsigned char character, bool isFirst) {
    return isFirst ? std::isalpha(character) : std::isalnum(character);
}

/// A dollar before anything but a letter or a brace is just a dollar.
std::optional<Blank> nextBlank(std::string_view text, std::size_t from) {
    for (auto start = text.find('$', from); start != text.npos; start = text.find('$', start + 1)) {
        const auto rest = text.substr(start + 1);
        // `rest` begins after the dollar, so in "a${bc}" start is 1, close is 3 and end is 6, just
        // past the brace. An unclosed brace falls through and the search goes on.
        if (const auto close = rest.find('}'); rest.starts_with('{') && close != rest.npos)
            return Blank{start, start + close + 2, rest.substr(1, close - 1)};
        std::size_t size = 0;
        while (size < rest.size() && continuesName(rest[size], size == 0))
            ++size;
        if (size > 0)
            return Blank{start, start + 1 + size, rest.substr(0, size)};
    }
    return std::nullopt;
}

Data substituteText(const Data& data, const Data& parameters) {
    const std::string& text = data.toString();
    const Data* origin = &data;
    std::string result;
    std::size_t copied = 0;
    for (auto blank = nextBlank(text, 0); blank; blank = nextBlank(text, blank->end)) {
        const Data* value = parameters.find(blank->name);
        // `copied` stays where it is, so the unknown blank goes into the result with the next
        // stretch of plain text.
        if (!value)
            continue;
        // A blank that is the whole text keeps its value's type: "$n" with 3 becomes the number 3,
        // but "x$n" becomes the string "x3". A null anywhere makes the whole text null.
        if (value->isNull() || blank->end - blank->start == text.size())
            return *value;
        // A picture's name is looked up from the file that wrote its beginning.
        if (blank->start == 0 && !value->file().empty())
            origin = value;
        result.append(text, copied, blank->start - copied)
            .append(value->isString() ? value->toString() : value->dump());
        copied = blank->end;
    }
    Data filled(result.append(text, copied));
    filled.setFileLike(*origin);
    return filled;
}

/// Inside a repeat, its own names hide those from outside.
Data withoutNamesOf(const Data& repeat, Data parameters) {
    // Besides these three, each key of an object listed in the repeat is a name of its own.
    for (const char* name : {"i", "n", "item"})
        parameters.take(name);
    for (const Data& set : repeat)
        for (int index = 0; set.isObject() && index < set.size(); ++index)
            parameters.take(set.keyAt(index));
    return parameters;
}

Data substituteMembers(const Data& data, const Data& parameters) {
    Data result = Data::object();
    result.setFileLike(data);
    for (int index = 0; index < data.size(); ++index) {
        const std::string& key = data.keyAt(index);
        // A key that comes out null drops its member, so a parameter can leave out a whole field.
        const Data name = key.find('$') == key.npos ? Data(key) : substituteText(key, parameters);
        if (!name.isNull())
            result.set(name.toString(), substitute(data[index], parameters));
    }
    return result;
}

} // namespace

Data substitute(const Data& data, const Data& parameters) {
    if (data.isString())
        return data.toString().find('$') == std::string::npos ? data : substituteText(data, parameters);
    if (data.isArray()) {
        Data result = Data::array();
        result.setFileLike(data);
        for (const Data& item : data)
            result.add(substitute(item, parameters));
        return result;
    }
    if (!data.isObject())
        return data;
    const Data* repeat = data.find("repeat");
    if (!repeat)
        return substituteMembers(data, parameters);
    // The repeat itself is filled with all the outer parameters, and only then are its names known
    // for hiding. Doing the members first would fill an inner `$i` with an outer one.
    Data filledRepeat = substitute(*repeat, parameters);
    Data result = substituteMembers(data, withoutNamesOf(filledRepeat, parameters));
    result.set("repeat", std::move(filledRepeat));
    return result;
}

void requireNoParameters(const Data& data) {
    if (const auto blank = data.isString() ? nextBlank(data.toString(), 0) : std::nullopt)
        throw ContentError("no parameter \"" + std::string(blank->name) + '"');
    for (const Data& item : data)
        requireNoParameters(item);
}

} // namespace marvoni
