// Pictures and sounds as components hold them. Scenes name them; code only passes them around.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace marvoni {

struct PictureSource;

/// One drawing with a choice of variants, or none. It carries its own data, so it outlives the scene and the bundle
/// that it came from.
class Picture {
public:
    Picture();
    explicit Picture(std::shared_ptr<const PictureSource> source);
    Picture(const Picture&);
    Picture& operator=(const Picture&);
    ~Picture();

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Picture& other) const;

    /// Like "common/art/coin.svg+shiny"; empty for no picture.
    const std::string& name() const;
    Vec2 size() const;
    const PictureSource* source() const { return data.get(); }
    /// Whether another copy of it is alive.
    bool isShared() const { return data.use_count() > 1; }

private:
    std::shared_ptr<const PictureSource> data;
};

struct Sound {
    /// Its path among the resources; empty for no sound.
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sound&) const = default;
};

} // namespace marvoni
