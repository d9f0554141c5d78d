/*
 * Lets the game's rules reach the running world through free functions: each looks up the one
 * World and reads, sets or forwards to a part of it. With no world running, world() throws a
 * Fault, so these work only during a World's life. Quitting just raises a flag, and a new time
 * scale or hold shows in the delta only when World::step next works it out.
 */
#include "engine/Stage.h"

#include "engine/World.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scenes/Scenes.h"

namespace marvoni {

SavedValues& saved() {
    return world().host.saved;
}

Resources& resources() {
    return world().host.resources;
}

Audio& audio() {
    return world().host.audio;
}

Device& device() {
    return world().host.device;
}

float timeScale() {
    return world().clock.scale;
}

void setTimeScale(float scale) {
    world().clock.scale = scale;
}

void holdTime(bool held) {
    world().clock.held = held;
}

float deltaTime() {
    return world().clock.delta;
}

double gameTime() {
    return world().clock.game;
}

double realTime() {
    return world().clock.real;
}

Moments& moments() {
    return world().moments;
}

int randomInt(int from, int below) {
    return world().random.below(from, below);
}

float randomFloat(float from, float to) {
    return world().random.between(from, to);
}

const std::string& sceneName() {
    return world().scenes->currentName();
}

bool sceneExists(const std::string& name) {
    return world().scenes->exists(name);
}

void loadScene(const std::string& name) {
    world().scenes->request({.name = name});
}

void loadSceneGradually(const std::string& name) {
    world().scenes->request({.name = name, .gradually = true});
}

bool isLoadingScene() {
    return world().scenes->isLoading();
}

float sceneLoadProgress() {
    return world().scenes->progress();
}

Ref<Object> instantiate(const std::string& prefabFile) {
    // The extension is cut off by its length alone, without a check, and the slash added below
    // makes the name a path from the root: "common/prefabs/coin.json" becomes
    // "/common/prefabs/coin".
    const auto name = prefabFile.substr(0, prefabFile.size() - prefabFiles.extension.size());
    return world().scenes->place(Data::object().set("prefab", '/' + name));
}

void quitGame() {
    world().wantsToQuit = true;
}

Ref<Object> stageRoot() {
    return &world().lifecycle->root();
}

} // namespace marvoni
