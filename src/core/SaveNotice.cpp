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
    panel->hide();
    damagePanel->hide();
    if (const auto damaged = saved().takeDamagedSave()) {
        damageWords->text = (damaged->isCarriedOver ? "Your save was damaged. What it held is carried over to a new "
                                                      "one, and the damaged save is kept at "
                                                    : "Your save could not be read, so the game starts afresh. The "
                                                      "damaged save is kept at ") +
                            damaged->copy + ".";
        damageShownUntil = -1;
    }
}

void SaveNotice::onUpdate() {
    if (remindedIn != sceneName())
        remindedIn.clear();
    if (damageShownUntil < 0)
        damageShownUntil = realTime() + damageSeconds;
    const std::string trouble = saved().writeTrouble();
    // That progress cannot be saved matters more, and is told in its place.
    damagePanel->setActive(trouble.empty() && realTime() < damageShownUntil);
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

} // namespace marvoni
