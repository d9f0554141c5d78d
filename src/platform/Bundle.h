// A bundle is a zip of scenes with the pictures and sounds they use: data, never code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marvoni {

/// Among the built-in content: a digest of everything that was packed with it, the bundles included.
inline constexpr const char* contentDigestFile = "digest.txt";

/// The names of the scenes in a bundle. Nothing unless the bytes are a whole zip whose every file passes its
/// checksum, has a plain relative path and is of a sane size, and at least one of them is a scene.
std::optional<std::vector<std::string>> scenesOfBundle(const std::string& bytes);

/// Zips files, given by path. The same files always give the same bytes.
std::string packBundle(const std::map<std::string, std::string>& files);

} // namespace marvoni
