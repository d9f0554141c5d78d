/*
 * Picks pictures by upgrade level and cycles through a level's frames once the object is enabled.
 */
#include "shift/kitchen/UpgradeLook.h"

#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

#include <algorithm>

namespace marvoni {

int upgradeLevel(Key key) {
    return key.empty() ? 0 : std::clamp(economy().getPreffrenceValue(key), 0, upgradeLevelCount - 1);
}

Picture pictureAt(const std::vector<Picture>& pictures, int level) {
    return pictures.empty() ? Picture() : pictures[std::min<std::size_t>(level, pictures.size() - 1)];
}

void UpgradeLook::describe(Schema<UpgradeLook>& schema) {
    schema.field("pictures", &UpgradeLook::pictures).field("frameTime", &UpgradeLook::frameTime);
}

void UpgradeLook::showLevel(int newLevel) {
    level = newLevel;
    showFrame(0);
}

void UpgradeLook::onEnable() {
    showFrame(0);
    if (frameCount() > 1)
        start(playFrames());
}

void UpgradeLook::showFrame(int frame) {
    // Six pictures make two frames a level, so level 1, frame 1 is picture 1 * 2 + 1 = 3. With one
    // or two pictures the frame count is 0, and the first one serves every level.
    image()->picture = pictureAt(pictures, level * frameCount() + frame);
}

Routine UpgradeLook::playFrames() {
    for (int frame = 1;; ++frame) {
        co_await wait(frameTime);
        showFrame(frame % frameCount());
    }
}

} // namespace marvoni
