// How the short names in scenes and drawings become paths among the resources.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marvoni {

class Resources;

/// A scene, prefab, picture or other data file cannot be used. The message names the file and what is wrong in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct ContentKind {
    std::string_view folder;
    std::string_view extension;
};

inline constexpr ContentKind drawingFiles{"art", ".svg"};
inline constexpr ContentKind prefabFiles{"prefabs", ".json"};
inline constexpr ContentKind soundFiles{"sound", ".ogg"};

/// Looks for `name` in the kind's folder beside `usingFile`, then beside its parents, then in "common". A name that
/// starts with a slash is a path from the root.
std::optional<std::string> findContent(const Resources& resources, ContentKind kind, std::string_view name,
                                       std::string_view usingFile);

/// The pieces of `text` between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);

/// "a{1..3}" and "a{1,2,3}" both give a1, a2, a3. Text without braces gives itself.
std::vector<std::string> expandBraces(const std::string& text);

} // namespace marvoni
