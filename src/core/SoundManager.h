// The one place through which the game makes sound: an operation for each kind of effect, and the music. Both obey
// the player's saved switches.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

// Declared ahead so that SoundEffect can name a pointer to its member before the class is defined.
class SoundManager;

/// An effect as a value, for rows: `&SoundManager::grillingSound`.
using SoundEffect = void (SoundManager::*)(float volume) const;

// Holds the clips and offers one operation for each effect. The operations share the signature of
// SoundEffect, which lets a row store any of them and hand it to play. A new effect takes a clip
// member, an operation here and a line in describe.
class SoundManager : public Component {
public:
    /// Takes of one effect; one is picked at random each time.
    using Variants = std::vector<Sound>;

    // Set in onCreate and read through sounds().
    static inline Ref<SoundManager> _instance;

    /// Paths by restaurant index. They are not checked on loading, since most come with their restaurant's bundle.
    std::vector<std::string> gamePlayMusic;
    // No method here starts this track or the next by itself. changeTrack takes them as they are,
    // while a path in gamePlayMusic is first made into a Sound by playGamePlayMusic.
    Sound mainMenuMusic;
    Sound levelSelectionMusic;

    // The effects with several takes. An empty list makes its effect silent, except in
    // loadOrderSound, which needs the first take of popUp.
    Variants levelComplete, levelFail, popUp, popDown, buttons, coinsAdd, coinsSubtract, clock, customerEnter,
        customerLeave, sparckles, trash, itemPlaced, itemUnlock, maleWaiting, maleHappy, maleAngry, femaleWaiting,
        femaleHappy, femaleAngry;
    // The effects with a single take. The member's type selects the playClip overload, so moving a
    // name between this group and the one above leaves a plain playClip call in its operation
    // unchanged.
    Sound coinsCount, coinsThrough, orderGoing, eggCrack, orderServe, cakeOrPiePlace, comboActive, powerUpActive,
        levelButtonAppear, upgradeItem, placePlate, itemCook, itemRecieve, itemBurnt, itemPick, boiling, fryingComplete,
        frying, itemTap, wrongPick, pouring, ovenDoorOpen, ovenDoorClose, oven, saucePouring, itemThrow, grilling,
        spining, refigrator, spinStoped, mixSalad, machinePress, juiceMaking, steamer, iceScraching;

    /// Starts the present track from its beginning.
    void playMusic() const;
    /// With the music switched off, the track is kept for when it is switched on.
    void changeTrack(const Sound& track);
    // Takes the index from 0 and throws std::out_of_range when the list has no such entry.
    void playGamePlayMusic(int restaurantIndex);
    // The current track is remembered, so playMusic can start it again.
    void stopMusic() const;
    /// Cuts off every effect that is still sounding.
    void stopEffects() const;

    /// Does nothing for a null effect, so a row may leave its sound out.
    void play(SoundEffect effect, float volume = 1) const;

    // The default volume serves direct calls only. It is not part of the function's type, so a
    // call through a SoundEffect must pass a volume, as play does.
    void levelCompleteSound(float volume = 1) const { playClip(levelComplete, volume); }
    void levelFailSound(float volume = 1) const { playClip(levelFail, volume); }
    // Uses the first popUp take each time, where popUpSound picks one at random. The list must not
    // be empty, or at throws std::out_of_range even with the sound switched off.
    void loadOrderSound(float volume = 1) const { playClip(popUp.at(0), volume); }
    void popUpSound(float volume = 1) const { playClip(popUp, volume); }
    void popDownSound(float volume = 1) const { playClip(popDown, volume); }
    void buttonSound(float volume = 1) const { playClip(buttons, volume); }
    void coinsAddSound(float volume = 1) const { playClip(coinsAdd, volume); }
    void coinsSubtractSound(float volume = 1) const { playClip(coinsSubtract, volume); }
    void clockSound(float volume = 1) const { playClip(clock, volume); }
    void customerEnterSound(float volume = 1) const { playClip(customerEnter, volume); }
    void customerLeaveSound(float volume = 1) const { playClip(customerLeave, volume); }
    void sparckleSound(float volume = 1) const { playClip(sparckles, volume); }
    // A single clip among operations that pick from several: this one sounds the same each time,
    // unlike coinsAddSound and coinsSubtractSound.
    void coinsCountSound(float volume = 1) const { playClip(coinsCount, volume); }
    // The six customer voices are separate operations, so the caller chooses by figure and mood,
    // and only the take is left to chance.
    void maleWaitingSound(float volume = 1) const { playClip(maleWaiting, volume); }
    void maleHappySound(float volume = 1) const { playClip(maleHappy, volume); }
    void maleAngrySound(float volume = 1) const { playClip(maleAngry, volume); }
    void femaleWaitingSound(float volume = 1) const { playClip(femaleWaiting, volume); }
    void femaleHappySound(float volume = 1) const { playClip(femaleHappy, volume); }
    void femaleAngrySound(float volume = 1) const { playClip(femaleAngry, volume); }
    // From here on most effects have one clip; itemUnlock, trash and itemPlaced are the ones that
    // still vary.
    void itemCookSound(float volume = 1) const { playClip(itemCook, volume); }
    void cakeOrPiePlaceSound(float volume = 1) const { playClip(cakeOrPiePlace, volume); }
    void upgradeItemSound(float volume = 1) const { playClip(upgradeItem, volume); }
    void saladMixSound(float volume = 1) const { playClip(mixSalad, volume); }
    void machinePressSound(float volume = 1) const { playClip(machinePress, volume); }
    // Having the signature of SoundEffect, it can be stored as a value and called later through
    // play.
    void grillingSound(float volume = 1) const { playClip(grilling, volume); }
    void powerUpActiveSound(float volume = 1) const { playClip(powerUpActive, volume); }
    void orderGoingSound(float volume = 1) const { playClip(orderGoing, volume); }
    void orderServeSound(float volume = 1) const { playClip(orderServe, volume); }
    void comboActiveSound(float volume = 1) const { playClip(comboActive, volume); }
    void itemBurntSound(float volume = 1) const { playClip(itemBurnt, volume); }
    void itemPickSound(float volume = 1) const { playClip(itemPick, volume); }
    void levelButtonAppearSound(float volume = 1) const { playClip(levelButtonAppear, volume); }
    void itemUnlockSound(float volume = 1) const { playClip(itemUnlock, volume); }
    void juiceMakingSound(float volume = 1) const { playClip(juiceMaking, volume); }
    void eggCrackSound(float volume = 1) const { playClip(eggCrack, volume); }
    void itemTapSound(float volume = 1) const { playClip(itemTap, volume); }
    void trashSound(float volume = 1) const { playClip(trash, volume); }
    void wrongPickSound(float volume = 1) const { playClip(wrongPick, volume); }
    void steamerSound(float volume = 1) const { playClip(steamer, volume); }
    void pouringSound(float volume = 1) const { playClip(pouring, volume); }
    // Opening, closing and the oven itself are three clips, and none of these operations starts or
    // stops another.
    void ovenDoorOpenSound(float volume = 1) const { playClip(ovenDoorOpen, volume); }
    void ovenDoorCloseSound(float volume = 1) const { playClip(ovenDoorClose, volume); }
    void ovenSound(float volume = 1) const { playClip(oven, volume); }
    void saucePouringSound(float volume = 1) const { playClip(saucePouring, volume); }
    void itemThrowSound(float volume = 1) const { playClip(itemThrow, volume); }
    void itemPlacedSound(float volume = 1) const { playClip(itemPlaced, volume); }
    void fryingSound(float volume = 1) const { playClip(frying, volume); }
    // Starts the clip once and keeps no hold on it. To end it early there is only stopEffects,
    // which cuts off the other effects as well.
    void boilingSound(float volume = 1) const { playClip(boiling, volume); }
    void coinsThroughSound(float volume = 1) const { playClip(coinsThrough, volume); }
    void placePlateSound(float volume = 1) const { playClip(placePlate, volume); }
    void fryingCompleteSound(float volume = 1) const { playClip(fryingComplete, volume); }
    void itemRecieveSound(float volume = 1) const { playClip(itemRecieve, volume); }
    void iceScrachingSound(float volume = 1) const { playClip(iceScraching, volume); }
    void spiningSound(float volume = 1) const { playClip(spining, volume); }
    void refigratorSound(float volume = 1) const { playClip(refigrator, volume); }
    void spinStopedSound(float volume = 1) const { playClip(spinStoped, volume); }

    // Makes this object the one that sounds() returns.
    void onCreate() override;
    int startOrder() const override;
    static void describe(Schema<SoundManager>& schema);

private:
    // Both overloads are private, so outside code reaches the clips' playback through the named
    // operations or play, and the sound switch is checked in this one place.
    void playClip(const Sound& clip, float volume) const;
    // Picks one take and passes it to the overload above.
    void playClip(const Variants& variants, float volume) const;

    // The track last given to changeTrack, empty until then. It is kept through stopMusic and
    // while the music is switched off, which is what lets playMusic resume with the right one.
    Sound currentTrack;
};

// Usable only once onCreate has set the instance, since the reference is dereferenced without a
// check.
inline SoundManager& sounds() {
    return *SoundManager::_instance;
}

} // namespace marvoni
