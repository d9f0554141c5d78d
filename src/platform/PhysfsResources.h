// The game's content, read through PhysicsFS from directories, zips and downloaded bundles.
#pragma once

#include "engine/host/Host.h"

namespace marvoni {

/// PhysicsFS is global, so only one of these may exist at a time. Where two sources hold one path, the one mounted
/// first wins: a bundle can never replace built-in content.
class PhysfsResources : public Resources {
public:
    /// Mounts each directory or zip in turn. Throws std::runtime_error when one cannot be read.
    explicit PhysfsResources(const std::vector<std::string>& sources = {});
    ~PhysfsResources() override;
    PhysfsResources(const PhysfsResources&) = delete;
    PhysfsResources& operator=(const PhysfsResources&) = delete;

    void mount(const std::string& directoryOrZip);
    /// Mounts a zip held in memory, in place of any of the same name. False when the bytes are not a zip.
    bool mountBundle(const std::string& name, std::string bytes);
    void unmountBundle(const std::string& name);

    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> files() const override;
    int revision() const override { return changes; }

private:
    /// Every file, sorted. Scenes ask after far more paths than exist, and this answers without touching the disk.
    const std::vector<std::string>& listing() const;

    mutable std::vector<std::string> listed;
    mutable int listedAt = -1;
    int changes = 0;
};

} // namespace marvoni
