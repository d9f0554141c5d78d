#include "meta/map/TargetCard.h"

#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace marvoni {
namespace {

struct Demand {
    int LevelDefinition::*amount;
    Key verb;
    Key things;
};

/// In the order of `targetedIcons`; the first with an amount is the job's.
constexpr Demand mainTargets[] = {
    {&LevelDefinition::targetCoins, "Earn ", " coins"},
    {&LevelDefinition::targetDishes, "Serve ", " dishes"},
    {&LevelDefinition::targetThumbsUp, "Get ", " thumbs up"},
};

} // namespace

void TargetCard::describe(Schema<TargetCard>& schema) {
    schema.field("targetImage", &TargetCard::targetImage)
        .field("targetedIcons", &TargetCard::targetedIcons)
        .field("targetText", &TargetCard::targetText)
        .field("timer", &TargetCard::timer)
        .field("sideTarget", &TargetCard::sideTarget)
        .field("sideTargetImages", &TargetCard::sideTargetImages)
        .field("notificationText", &TargetCard::notificationText);
}

void TargetCard::showTargets(const LevelDefinition& job) {
    for (std::size_t kind = 0; kind < std::size(mainTargets); ++kind) {
        const Demand& target = mainTargets[kind];
        if (const int amount = job.*target.amount; amount > 0) {
            targetTextForNotification = target.verb + amount + target.things;
            targetImage->picture = targetedIcons[kind];
            targetText->setNumber(amount);
            break;
        }
    }
    // Hidden rather than disabled, so that the icons that are left close ranks.
    sideTarget->setActive(job.sideTarget > 0);
    sideTarget->picture = sideTargetImages.at(job.sideTarget);
    timer->setActive(job.targetTime > 0);

    notificationText->text = targetTextForNotification + clockAndSideRule(job);
}

std::string TargetCard::clockAndSideRule(const LevelDefinition& job) {
    const bool timed = job.targetTime > 0;
    const std::string clock = timed ? " in " + std::to_string(job.targetTime) + " seconds" : "";
    if (job.sideTarget == 0)
        return clock + '.';
    // The side rule follows the clock after a comma, or stands as a sentence of its own.
    return clock + (timed ? ", " : ". ") + sideTargetText.at(job.sideTarget);
}

} // namespace marvoni
