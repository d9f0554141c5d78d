/*
 * Runs delayed answers and provider screens on objects that outlast a scene. A sheet holds time
 * from its start until it closes, then passes the outcome to `onClosed`, which must be set by
 * then.
 */
#include "platform/providers/local/ProviderScreens.h"

#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <algorithm>

namespace marvoni {

void LaterAnswers::give(float seconds, std::function<void()> answer) {
    static Ref<LaterAnswers> carrier;
    if (!carrier) {
        carrier = Object::create("Later answers")->add<LaterAnswers>();
        carrier->keepAcrossScenes();
    }
    carrier->startChain(carrier->deliver(seconds, std::move(answer)));
}

// Takes the answer by value, so the coroutine keeps it alive during the wait.
Routine LaterAnswers::deliver(float seconds, std::function<void()> answer) {
    co_await waitRealTime(seconds);
    answer();
}

Ref<Object> showProviderScreen(const std::string& name) {
    const Ref<Object> screen = instantiate("common/prefabs/providers/" + name + ".json");
    screen->keepAcrossScenes();
    return screen;
}

void ProviderSheet::describe(Schema<ProviderSheet>& schema) {
    schema.field("title", &ProviderSheet::title)
        .field("detail", &ProviderSheet::detail)
        .field("seconds", &ProviderSheet::seconds)
        .field("progress", &ProviderSheet::progress)
        .action("confirm", &ProviderSheet::confirm)
        .action("dismiss", &ProviderSheet::dismiss);
}

void ProviderSheet::onStart() {
    holdTime(true);
    // Has to run in real time, because the sheet itself has just stopped the game's.
    if (seconds > 0)
        fillTo(progress, 1, seconds).realTime().then([this] { confirm(); });
}

bool ProviderSheet::onBackKey() {
    dismiss();
    return true;
}

void ProviderSheet::close(bool confirmed) {
    // A fill that ends after a dismissal stops here, so `onClosed` runs once.
    if (!isActive())
        return;
    hide();
    destroy();
    // Hidden by now, this sheet no longer counts; time stays held while another one is active.
    holdTime(std::ranges::any_of(findAll<ProviderSheet>(), [](Ref<ProviderSheet> other) { return other->isActive(); }));
    onClosed(confirmed);
}

} // namespace marvoni
