// Upgrade levels, and the pictures that follow them.
#pragma once

#include "core/Key.h"
#include "engine/objects/Component.h"

namespace marvoni {

inline constexpr int upgradeLevelCount = 3;

/// The level saved under the key, held within 0 to 2 whatever the save says. 0 for an empty key.
int upgradeLevel(Key key);

/// A level's entry. A list of one serves every level, and an empty one gives no picture.
Picture pictureAt(const std::vector<Picture>& pictures, int level);

/// The one of three things that belongs to the level.
template <class T>
const T& forLevel(int level, const T& plain, const T& fine, const T& finest) {
    return level == 2 ? finest : level == 1 ? fine : plain;
}

/// A part of a device that looks finer as the device is upgraded: a door, a stand, a stream of juice. It may sit on
/// the device, below it or on its parent.
class UpgradeLook : public Component {
public:
    /// One for each level, or as many frames for each level, level by level.
    std::vector<Picture> pictures;
    /// Frames follow each other for as long as the object is shown.
    float frameTime = 0.1f;

    void showLevel(int newLevel);

    void onEnable() override;
    static void describe(Schema<UpgradeLook>& schema);

private:
    int frameCount() const { return static_cast<int>(pictures.size()) / upgradeLevelCount; }
    void showFrame(int frame);
    Routine playFrames();

    int level = 0;
};

} // namespace marvoni
