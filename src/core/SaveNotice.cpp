#include "core/SaveNotice.h"

#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Text.h"

namespace marvoni {

void SaveNotice::describe(Schema<SaveNotice>& schema) {
    schema.field("panel", &SaveNotice::panel)
        .field("words", &SaveNotice::words)
        .field("seconds", &SaveNotice::seconds)
        .field("damagePanel", &SaveNotice::damagePanel)
        .field("damageWords", &SaveNotice::damageWords)
        .field("damageSeconds", &SaveNotice::damageSeconds);
}

void SaveNotice::remind() {
    if (instance)
        instance->remindedIn = sceneName();
}

void SaveNotice::onCreate() {
    if (!becomeInstance(instance))
        return;
    // The advertisements, the shop's sheets and whatever else is kept later come above the kept objects.
    keepAboveEverything();
    panel->hide();
    damagePanel->hide();
    if (const auto damaged = saved().damagedSave()) {
        damageWords->text = (damaged->isCarriedOver ? "Your save was damaged. What it held is carried over to a new "
                                                      "one, and the damaged save is kept at "
                                                    : "Your save could not be read, so the game starts afresh. The "
                                                      "damaged save is kept at ") +
                            damaged->copy + ".";
        isDamageUntold = true;
    }
}

void SaveNotice::onUpdate() {
    if (remindedIn != sceneName())
        remindedIn.clear();
    const std::string trouble = saved().writeTrouble();
    tellOfDamage(trouble.empty());
    if (trouble.empty()) {
        told = false;
        panel->hide();
        return;
    }
    if (!std::exchange(told, true))
        shownUntil = realTime() + seconds;
    words->text = "Your progress cannot be saved: " + trouble + ". The game keeps trying.";
    panel->setActive(realTime() < shownUntil || !remindedIn.empty());
}

void SaveNotice::tellOfDamage(bool mayShow) {
    // Only the time that it was up counts: not the time under the trouble notice, nor any that the game did not run.
    const double now = realTime();
    if (damagePanel->isActive())
        damageSeen += now - lastUpdate;
    lastUpdate = now;
    if (isDamageUntold && damageSeen >= damageSeconds) {
        isDamageUntold = false;
        saved().forgetDamagedSave();
    }
    // That progress cannot be saved matters more, and is told in its place.
    damagePanel->setActive(isDamageUntold && mayShow);
}

} // namespace marvoni
