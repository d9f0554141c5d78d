/*
 * Turns short names into resource paths and expands brace patterns into lists of names. The search
 * climbs from the folder of the file that uses the name towards the root and ends in "common".
 * Expansion works from the first pair of braces and calls itself for the text behind it.
 */
#include "engine/content/ContentNames.h"

#include "engine/host/Host.h"

#include <algorithm>
#include <cstdio>
#include <fmt/core.h>

namespace marvoni {
namespace {

constexpr int longestRange = 1000;

std::string_view parentOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::vector<std::string> choicesIn(const std::string& braced) {
    int first = 0;
    int last = 0;
    // At most six characters are read for each end, so the subtraction cannot overflow. A span
    // above the limit is not counted out but split at commas, like a list. A range that runs down,
    // like 3..1, gives no choices.
    if (std::sscanf(braced.c_str(), "%6d..%6d", &first, &last) != 2 || last - first > longestRange)
        return split(braced, ',');
    std::vector<std::string> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

} // namespace

std::optional<std::string> findContent(const Resources& resources, ContentKind kind, std::string_view name,
                                       std::string_view usingFile) {
    const auto ifPresent = [&](std::string path) {
        return resources.exists(path) ? std::optional(std::move(path)) : std::nullopt;
    };
    if (name.starts_with('/'))
        return ifPresent(fmt::format("{}{}", name.substr(1), kind.extension));
    // For "coin" used by "farm/scenes/main.json" this tries farm/scenes/prefabs/coin.json, then
    // farm/prefabs/coin.json. It stops before the root itself.
    for (auto folder = parentOf(usingFile); !folder.empty(); folder = parentOf(folder))
        if (auto path = ifPresent(fmt::format("{}/{}/{}{}", folder, kind.folder, name, kind.extension)))
            return path;
    return ifPresent(fmt::format("common/{}/{}{}", kind.folder, name, kind.extension));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a further separator the end is the text's size, and the clamp below then empties
        // the text and ends the loop.
        const auto end = std::min(text.find(separator), text.size());
        if (end > 0)
            pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::vector<std::string> expandBraces(const std::string& text) {
    const auto open = text.find('{');
    // When there is no opening brace, this search starts at npos and fails too, so one test covers
    // both.
    const auto close = text.find('}', open);
    if (close == std::string::npos)
        return {text};
    const auto endings = expandBraces(text.substr(close + 1));
    std::vector<std::string> results;
    // The last braces vary fastest: "x{1,2}y{3,4}" gives x1y3, x1y4, x2y3, x2y4. Empty braces
    // offer no choice and so give no results at all.
    for (const auto& choice : choicesIn(text.substr(open + 1, close - open - 1)))
        for (const auto& ending : endings)
            results.push_back(text.substr(0, open) + choice + ending);
    return results;
}

} // namespace marvoni
