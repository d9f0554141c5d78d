/*
 * Plays music and effects through audio(), subject to two saved switches. An effect passes from a
 * named operation, or from play with a SoundEffect, into playClip, which settles on one clip and
 * reads the sound switch. Music passes through changeTrack, which records the track before
 * playMusic reads the music switch. The two stops are passed on without a look at the switches.
 */
#include "core/SoundManager.h"

#include "core/Core.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"

namespace marvoni {
namespace {

// A switch that was never saved counts as on. Any saved value other than 1 counts as off.
bool isSwitchedOn(Key status) {
    return saved().getInt(status, 1) == 1;
}

} // namespace

// Does nothing before a first track is chosen or while the music is off. It does not silence music
// that is already playing, so switching off also takes a call to stopMusic.
void SoundManager::playMusic() const {
    if (currentTrack && isSwitchedOn(musicStatus))
        audio().playMusic(currentTrack.path);
}

void SoundManager::changeTrack(const Sound& track) {
    // Recorded before the switch is read, so that a later playMusic finds the newest track even if
    // this one could not sound.
    currentTrack = track;
    playMusic();
}

// The index counts from 0, like gpNumber. One without a path makes at throw std::out_of_range, and
// the present track is kept.
void SoundManager::playGamePlayMusic(int restaurantIndex) {
    changeTrack({gamePlayMusic.at(restaurantIndex)});
}

void SoundManager::stopMusic() const {
    audio().stopMusic();
}

void SoundManager::stopEffects() const {
    audio().stopEffects();
}

void SoundManager::play(SoundEffect effect, float volume) const {
    // The named operation that the pointer leads to does the rest, including the check of the
    // switch.
    if (effect)
        (this->*effect)(volume);
}

// The switch is read at each call, so a change applies from the next effect on; those already
// sounding are left to stopEffects. An effect without a clip is silent.
void SoundManager::playClip(const Sound& clip, float volume) const {
    if (clip && isSwitchedOn(soundStatus))
        audio().playEffect(clip.path, volume);
}

// An empty list is silent and must be caught here, since there would be no element to pick. The
// chosen take goes to the other overload, which checks the switch.
void SoundManager::playClip(const Variants& variants, float volume) const {
    if (!variants.empty())
        playClip(variants[randomInt(0, static_cast<int>(variants.size()))], volume);
}

// Nothing follows that depends on the outcome, so the result of becomeInstance is not looked at.
void SoundManager::onCreate() {
    becomeInstance(_instance);
}

// sounds() dereferences the instance, so it has to be set before other objects in the scene make a
// sound.
int SoundManager::startOrder() const {
    return beforeTheScene;
}

// Each sound is known to the schema by the name given here, so a new clip member needs a line of
// its own. currentTrack is not among them, because changeTrack sets it while the game runs.
void SoundManager::describe(Schema<SoundManager>& schema) {
    schema.field("gamePlayMusic", &SoundManager::gamePlayMusic);
    schema.field("mainMenuMusic", &SoundManager::mainMenuMusic);
    schema.field("levelSelectionMusic", &SoundManager::levelSelectionMusic);
    schema.field("levelComplete", &SoundManager::levelComplete);
    schema.field("levelFail", &SoundManager::levelFail);
    schema.field("popUp", &SoundManager::popUp);
    schema.field("popDown", &SoundManager::popDown);
    schema.field("buttons", &SoundManager::buttons);
    schema.field("coinsAdd", &SoundManager::coinsAdd);
    schema.field("coinsCount", &SoundManager::coinsCount);
    schema.field("coinsThrough", &SoundManager::coinsThrough);
    schema.field("coinsSubtract", &SoundManager::coinsSubtract);
    schema.field("clock", &SoundManager::clock);
    schema.field("customerEnter", &SoundManager::customerEnter);
    schema.field("customerLeave", &SoundManager::customerLeave);
    schema.field("sparckles", &SoundManager::sparckles);
    schema.field("orderGoing", &SoundManager::orderGoing);
    schema.field("eggCrack", &SoundManager::eggCrack);
    schema.field("orderServe", &SoundManager::orderServe);
    schema.field("cakeOrPiePlace", &SoundManager::cakeOrPiePlace);
    schema.field("comboActive", &SoundManager::comboActive);
    schema.field("powerUpActive", &SoundManager::powerUpActive);
    schema.field("levelButtonAppear", &SoundManager::levelButtonAppear);
    schema.field("upgradeItem", &SoundManager::upgradeItem);
    schema.field("placePlate", &SoundManager::placePlate);
    schema.field("itemCook", &SoundManager::itemCook);
    schema.field("itemRecieve", &SoundManager::itemRecieve);
    schema.field("itemBurnt", &SoundManager::itemBurnt);
    schema.field("trash", &SoundManager::trash);
    schema.field("itemPick", &SoundManager::itemPick);
    schema.field("boiling", &SoundManager::boiling);
    schema.field("fryingComplete", &SoundManager::fryingComplete);
    schema.field("frying", &SoundManager::frying);
    schema.field("itemPlaced", &SoundManager::itemPlaced);
    schema.field("itemTap", &SoundManager::itemTap);
    schema.field("itemUnlock", &SoundManager::itemUnlock);
    schema.field("wrongPick", &SoundManager::wrongPick);
    schema.field("pouring", &SoundManager::pouring);
    schema.field("ovenDoorOpen", &SoundManager::ovenDoorOpen);
    schema.field("ovenDoorClose", &SoundManager::ovenDoorClose);
    schema.field("oven", &SoundManager::oven);
    schema.field("saucePouring", &SoundManager::saucePouring);
    schema.field("itemThrow", &SoundManager::itemThrow);
    schema.field("grilling", &SoundManager::grilling);
    schema.field("spining", &SoundManager::spining);
    schema.field("refigrator", &SoundManager::refigrator);
    schema.field("spinStoped", &SoundManager::spinStoped);
    schema.field("mixSalad", &SoundManager::mixSalad);
    schema.field("machinePress", &SoundManager::machinePress);
    schema.field("juiceMaking", &SoundManager::juiceMaking);
    schema.field("steamer", &SoundManager::steamer);
    schema.field("iceScraching", &SoundManager::iceScraching);
    schema.field("maleWaiting", &SoundManager::maleWaiting);
    schema.field("maleHappy", &SoundManager::maleHappy);
    schema.field("maleAngry", &SoundManager::maleAngry);
    schema.field("femaleWaiting", &SoundManager::femaleWaiting);
    schema.field("femaleHappy", &SoundManager::femaleHappy);
    schema.field("femaleAngry", &SoundManager::femaleAngry);
}

} // namespace marvoni
