// Bundles on disk. Nothing is written or mounted unless it is a whole bundle.
#pragma once

#include <string>
#include <vector>

namespace marvoni {

class Download;

/// Writes a finished download as `file`, if it succeeded and is a bundle that holds `scene` (any scene, if that is
/// empty). Otherwise it logs why not, and the file stays as it was.
bool storeBundle(const Download& download, const std::string& file, std::string_view scene = {});

/// Mounts the file as `name` and returns its scenes. A file that is absent gives none; so does one that is not a bundle
/// holding `scene`, which is deleted so that it will be fetched again.
std::vector<std::string> mountBundleFile(const std::string& name, const std::string& file, std::string_view scene = {});

/// Where download buttons and the catalogue keep the bundle at `address`: under the last part of its path. Empty unless
/// that is one plain file name.
std::string dlcFileOf(const std::string& address);

} // namespace marvoni
