// The part of a target screen that says what a level demands, in icons and in one sentence.
#pragma once

#include "engine/objects/Component.h"

#include <array>

namespace marvoni {

class Text;
struct LevelDefinition;

class TargetCard : public Component {
public:
    Ref<Image> targetImage;
    /// Coins, dishes, thumbs up.
    std::array<Picture, 3> targetedIcons;
    Ref<Text> targetText;
    Ref<Image> timer;
    Ref<Image> sideTarget;
    std::array<Picture, 4> sideTargetImages;
    Ref<Text> notificationText;

    void showTargets(const LevelDefinition& job);

    static void describe(Schema<TargetCard>& schema);

private:
    /// The second half of the sentence, from the end of the main target to the full stop or the side rule's own mark.
    static std::string clockAndSideRule(const LevelDefinition& job);

    /// The first half of the sentence.
    std::string targetTextForNotification;
};

} // namespace marvoni
