#include "core/SaveNotice.h"

#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Text.h"

namespace marvoni {

void SaveNotice::describe(Schema<SaveNotice>& schema) {
    schema.field("panel", &SaveNotice::panel).field("words", &SaveNotice::words).field("seconds", &SaveNotice::seconds);
}

void SaveNotice::remind() {
    if (instance)
        instance->remindedIn = sceneName();
}

void SaveNotice::onCreate() {
    if (becomeInstance(instance))
        panel->hide();
}

void SaveNotice::onUpdate() {
    if (remindedIn != sceneName())
        remindedIn.clear();
    const std::string trouble = saved().writeTrouble();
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
