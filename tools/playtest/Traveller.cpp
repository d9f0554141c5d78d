/*
 * Drives menus and maps by polling. Every public wait or press goes through waitFor, which tests a
 * condition, lets the game run for a moment, and clears one interruption if the condition still
 * fails. Some conditions act as well as test: they scroll or tap, and then report whether that was
 * enough.
 */
#include "playtest/Traveller.h"

#include "engine/widgets/ScrollView.h"
#include "platform/providers/local/ProviderScreens.h"
#include "shift/screens/Dialog.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

constexpr float secondsBetweenLooks = 0.5f;
constexpr float patienceSeconds = 90;

/// The buttons that get rid of dialogs which open by themselves. The wheel does so only for a free spin.
constexpr const char* answers[] = {
    "Consent/Accept", "Wheel dialog/Spin", "Claim prize",  "Coming up/Thanks",
    "Collect reward", "Reward/Collect",    "Reward/Close", "Not now",
};

} // namespace

void Traveller::waitFor(const std::string& goal, const std::function<bool()>& condition) {
    // Patience is measured in real time, not game time.
    const double start = realTime();
    while (!condition()) {
        if (realTime() - start > patienceSeconds) {
            std::string seen;
            for (const VisibleText& each : player.texts())
                seen += " | " + each.text;
            throw std::runtime_error("stuck in " + sceneName() + ", waiting for " + goal + seen);
        }
        player.wait(secondsBetweenLooks);
        // Tested again before answering, so that a dialog which is itself the goal isn't
        // dismissed.
        if (!condition())
            answerInterruption();
    }
}

void Traveller::press(Ref<Node> target) {
    waitFor(target->path(),
            [&] { return Player::canTap(target) || (scrollTowards(target) && Player::canTap(target)); });
    player.tap(target);
}

void Traveller::press(const std::string& name) {
    waitFor(name, [&] { return bool(reachable(name)); });
    player.tap(name);
}

void Traveller::pressUntil(Ref<Node> target, const std::function<bool()>& condition) {
    waitFor("an answer from " + target->path(), [&] {
        // Nothing is tapped once the condition holds, not even the first time.
        if (!condition() && (Player::canTap(target) || scrollTowards(target)) && Player::canTap(target))
            player.tap(target);
        return condition();
    });
}

void Traveller::arriveAt(const std::string& scene) {
    waitFor(scene, [&] { return sceneName() == scene; });
}

Ref<Object> Traveller::reachable(const std::string& name) const {
    for (const auto& object : player.objects(name))
        if (Player::canTap(object))
            return object;
    return nullptr;
}

// Gives at most one answer, with a provider's sheet going before the buttons, which are tried in
// their listed order.
void Traveller::answerInterruption() {
    if (!player.find<ProviderSheet>().empty())
        return player.back();
    for (const char* answer : answers)
        if (const auto button = reachable(answer))
            return player.tap(button);
}

bool Traveller::scrollTowards(Ref<Node> target) {
    const auto view = target && target->isShown() ? target->getInParents<ScrollView>() : nullptr;
    if (!view || isAnyDialogShown())
        return false;
    const Rect box = view->object()->worldBounds();
    const float reach = box.size().x * 0.8f;
    // With a box 1000 wide, a range of 3000 and a value going from 0.2 to 0.7, the distance of
    // 1500 is cut to 800. The finger goes from 400 right of the centre to 400 left, and later
    // looks cover the rest.
    const float distance = std::clamp((view->valueShowing(target) - view->value()) * view->range(), -reach, reach);
    if (std::abs(distance) < 40)
        return false;
    player.drag(box.centre() + Vec2{distance / 2, 0}, box.centre() - Vec2{distance / 2, 0});
    return true;
}

} // namespace marvoni
