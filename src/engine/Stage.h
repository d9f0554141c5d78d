// What the game's rules may ask of the running game: its host, time, chance and scenes.
#pragma once

#include "engine/host/Host.h"
#include "engine/objects/Object.h"

namespace marvoni {

class Moments;

SavedValues& saved();
Resources& resources();
Audio& audio();
Device& device();

inline constexpr int stepsPerSecond = 60;

float timeScale();
/// Applies from the next step. A scene change sets it back to 1.
void setTimeScale(float scale);
/// Stops game time whatever the time scale, across scene changes too, until it is let go: for what covers the game.
void holdTime(bool held);
/// Game seconds in this step.
float deltaTime();
/// Seconds since the game started, at the time scale and regardless of it.
double gameTime();
double realTime();
/// The clock of the moments that the game stores.
Moments& moments();

/// From `from` up to but not including `below`.
int randomInt(int from, int below);
float randomFloat(float from, float to);

const std::string& sceneName();
/// Whether it is built in or in a mounted bundle.
bool sceneExists(const std::string& name);
/// Changes scene at the end of this step. One that is missing or broken is a fault, and the present one stays.
void loadScene(const std::string& name);
/// Loads over several steps while the present scene runs on, and changes scene one step after the progress is 1.
void loadSceneGradually(const std::string& name);
bool isLoadingScene();
float sceneLoadProgress();
/// Ends the game after this step.
void quitGame();

/// Builds the prefab at a path like "common/prefabs/coin.json" as the last object of the scene.
Ref<Object> instantiate(const std::string& prefabFile);

/// The unnamed object above the scene and the kept objects.
Ref<Object> stageRoot();

/// Every component of a type in scene order, the kept ones last, inactive ones included.
template <class T>
std::vector<Ref<T>> findAll() {
    return stageRoot()->getAllInChildren<T>();
}

template <class T>
Ref<T> findFirst() {
    return stageRoot()->getInChildren<T>();
}

} // namespace marvoni
