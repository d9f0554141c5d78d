/*
 * Shows the player's progress along the road and leads from a stop to its shift.
 * playAnimationsOfLevel hands the number of levels done to every stop; the next one to play
 * answers through changeScrollValue, which moves the road and the truck. A tapped stop and a
 * replay both end in openLevel, which depends on whether the shift's bundle is downloaded.
 */
#include "truck/map/MG_LevelManager.h"

#include "core/GameEconomy.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/ScrollView.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "truck/MG_GameConstants.h"
#include "truck/map/MG_Level.h"
#include "truck/map/MG_LevelUI.h"

#include <algorithm>

namespace marvoni {
namespace {

int shiftBundle() {
    return tableBundleOf(MG_GameConstants::shiftScene).value();
}

bool isShiftLoaded() {
    return AssetsLoadingScript::instance->isDownloadedSpecificTableBundle[shiftBundle()];
}

} // namespace

void MG_LevelManager::describe(Schema<MG_LevelManager>& schema) {
    schema.link("ui", &MG_LevelManager::ui)
        .link("level", &MG_LevelManager::level)
        .field("scrollValueBar", &MG_LevelManager::scrollValueBar)
        .field("vehicle", &MG_LevelManager::vehicle)
        .state("levelsDone", &MG_LevelManager::levelsDone)
        .state("isPressed", &MG_LevelManager::isPressed)
        .action("levelScroll", &MG_LevelManager::levelScroll)
        .action("LoadingScreen", &MG_LevelManager::LoadingScreen);
}

void MG_LevelManager::playAnimationsOfLevel() {
    // A negative saved count is taken as no levels done.
    levelsDone = std::max(0, saved().getInt(levelNumber_MG));
    for (const auto& stop : level)
        stop->playAnimations(levelsDone);
    reopenAfterReplay();
}

void MG_LevelManager::reopenAfterReplay() {
    // The restaurants ask for a replay with the same flag.
    const std::string scene = saved().getString(activeSceneName);
    // A flag meant for a restaurant names another scene and is left alone.
    const bool isAskedFor = saved().getInt(shouldTargetScreenOn) == 1 && scene == MG_GameConstants::shiftScene;
    if (isAskedFor && isShiftLoaded() && economy().get(SET_GET_TOTAL_ENERGY_OF_GAME) > 0) {
        // Cleared before opening, so one request gives one replay. Without the bundle or energy
        // the flag stays set.
        saved().setInt(shouldTargetScreenOn, 0);
        openLevel(scene);
    }
}

void MG_LevelManager::changeScrollValue(Ref<MG_Level> stop) {
    // The road scrolls first, because the truck's positions are taken from the stop afterwards.
    scrollValueBar->setValue(scrollValueBar->valueShowing(stop));
    // In the road's own space, since the player may scroll it meanwhile.
    vehicle->setPosition(stop->vehiclePos.at(1)->position());
    const Vec2 parking = vehicle->localPosition();
    vehicle->setPosition(stop->vehiclePos.at(0)->position());
    turnWheels(true);
    moveLocallyTo(vehicle, parking, 1).ease(Ease::inOutSine).then([this] { turnWheels(false); });
}

Routine MG_LevelManager::levelScroll(float value) {
    constexpr float stride = 0.1f;
    // Going from 0 to 0.35 shows about 0.1, 0.2 and 0.3, with a wait after each, then exactly
    // 0.35. A target at or below the current value is set at once.
    for (float reached = scrollValueBar->value() + stride; reached < value; reached += stride) {
        scrollValueBar->setValue(reached);
        co_await wait(0.1f);
    }
    scrollValueBar->setValue(value);
}

void MG_LevelManager::LoadingScreen(int levelNumber) {
    // Only the first call gets through, as nothing here resets isPressed.
    if (std::exchange(isPressed, true))
        return;
    saved().setInt(levelNumber_MG + std::to_string(levelNumber + 1), 1);
    playAnimationsOfLevel();
}

// The vehicle's first two children must be its wheels, each with an Animator.
void MG_LevelManager::turnWheels(bool on) {
    for (const int wheel : {0, 1}) {
        const auto animator = vehicle->child(wheel)->get<Animator>();
        on ? animator->play() : animator->stop();
    }
}

void MG_LevelManager::openLevel(const std::string& shiftScene) {
    // Set before the branch, so the screen knows its scene in either case. Without the bundle,
    // this call starts the download instead of showing the target screen.
    ui->sceneNameToLoad = shiftScene;
    if (isShiftLoaded())
        ui->showTargetScreen();
    else
        AssetsLoadingScript::instance->LoadTableDLCButton(shiftBundle());
}

} // namespace marvoni
