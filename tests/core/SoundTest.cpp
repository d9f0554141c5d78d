/*
 * Checks which sounds the game asks for, whether their files exist and are audible, and whether
 * the mixer turns them into output. The first tests read back what the Player's audio recorded, a
 * list of effect paths and one music path, so no decoding is involved. The last two build a
 * MixerAudio over the same resources and measure samples with peakOf. Every test boots the
 * services before it calls sounds(), and the SDL variables are set before the mixer that depends
 * on them is built.
 */
#include "core/GameConstants.h"
#include "core/SoundManager.h"
#include "engine/content/Data.h"
#include "engine/objects/Registry.h"
#include "platform/Files.h"
#include "platform/MixerAudio.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/Player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace marvoni {
namespace {

TEST(Sound, EffectsObeyTheirOwnSwitch) {
    Player player;
    player.bootServices();
    player.save().setInt(musicStatus, 0);
    sounds().itemTapSound();
    // The item tap above was played with music off and is still expected, so effects must not
    // depend on musicStatus. The two calls after this line must leave no entry.
    player.save().setInt(soundStatus, 0);
    sounds().eggCrackSound();
    sounds().buttonSound();
    EXPECT_EQ(player.audio.effects, std::vector<std::string>{"common/sound/item_tap.ogg"});
}

TEST(Sound, ATrackChosenWhileMusicIsOffPlaysWhenItIsSwitchedOn) {
    Player player;
    player.bootServices();
    player.save().setInt(musicStatus, 0);
    sounds().playGamePlayMusic(8);
    EXPECT_EQ(player.audio.music, "");

    player.save().setInt(musicStatus, 1);
    sounds().playMusic();
    // The argument counts from zero and the folders from one, so 8 gives table9. playMusic takes
    // no argument: it relies on the choice remembered while music was off.
    EXPECT_EQ(player.audio.music, "restaurants/table9/sound/tune.ogg");
    sounds().stopMusic();
    EXPECT_EQ(player.audio.music, "");
}

TEST(Sound, DialogsPopInSeveralWaysButOrdersAlwaysInTheFirst) {
    Player player;
    player.bootServices();
    // Plays one effect 30 times and returns the distinct paths. The list is emptied first, so that
    // sounds from an earlier call are not counted.
    const auto takesOf = [&](SoundEffect effect) {
        player.audio.effects.clear();
        for (int i = 0; i < 30; ++i)
            sounds().play(effect);
        return std::set(player.audio.effects.begin(), player.audio.effects.end());
    };
    EXPECT_EQ(takesOf(&SoundManager::popUpSound).size(), sounds().popUp.size());
    EXPECT_EQ(takesOf(&SoundManager::loadOrderSound), std::set{sounds().popUp.front().path});
}

// The facade plays nothing for an empty field, so a missing take would pass unheard.
TEST(Sound, EveryEffectAndTuneOfTheFacadeIsARealFile) {
    Player player;
    player.bootServices();
    // Walking the registered description instead of naming fields means that a newly described
    // field is checked without being added here.
    const Data fields = sounds().type().implementation->description.write(&sounds());
    int effects = 0;
    for (int index = 0; index < fields.size(); ++index) {
        const std::string& field = fields.keyAt(index);
        const Data& value = fields[index];
        std::vector<std::string> takes;
        if (value.isString())
            takes.push_back(value.toString());
        // A field that is no array contributes an empty one. An element that is no string is
        // dumped, so that its text shows up in the failure message.
        for (const Data& take : value.isArray() ? value : Data::array())
            takes.push_back(take.isString() ? take.toString() : take.dump());
        EXPECT_FALSE(takes.empty()) << field << " is empty";
        for (const std::string& take : takes)
            EXPECT_TRUE(resources().exists(take)) << field << ": " << take;
        // The comparison adds 1 for an effect and 0 for the three music fields, so a new effect
        // field means raising the expected count.
        effects += field != "gamePlayMusic" && field != "mainMenuMusic" && field != "levelSelectionMusic";
    }
    EXPECT_EQ(effects, 55);
    EXPECT_EQ(sounds().gamePlayMusic.size(), 14u);
}

/// The largest of 16-bit samples, as a share of the largest there can be.
float peakOf(const void* samples, std::size_t bytes) {
    const auto* first = static_cast<const std::int16_t*>(samples);
    int peak = 0;
    // Taking each sample as an int lets -32768 become 32768 without overflow. No bytes give a peak
    // of 0, and a sample of 16384 gives 0.5.
    std::for_each(first, first + bytes / 2, [&](int sample) { peak = std::max(peak, std::abs(sample)); });
    return peak / 32768.f;
}

TEST(Sound, NothingIsSilentOrClippedAndEveryTuneLastsHalfAMinute) {
    Player player;
    player.bootServices();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Mix_LoadWAV_RW converts to the format of the open device, so the mixer has to live through
    // the loop although nothing calls it.
    const MixerAudio mixer(resources());
    // Rate times two channels times two bytes is 176,400, so half a minute is 5,292,000 bytes.
    constexpr unsigned bytesPerSecond = 44100 * 2 * 2;

    std::set<std::string> tunes(sounds().gamePlayMusic.begin(), sounds().gamePlayMusic.end());
    tunes.insert({sounds().mainMenuMusic.path, sounds().levelSelectionMusic.path});
    for (const std::string& path : resources().files()) {
        if (!path.ends_with(".ogg"))
            continue;
        // SDL reads this memory in place, so the string must outlive the load.
        const std::string file = resources().read(path).value();
        Mix_Chunk* sound = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
        ASSERT_TRUE(sound) << path;
        const float peak = peakOf(sound->abuf, sound->alen);
        EXPECT_TRUE(peak > 0.08f && peak < 0.9f) << path << " peaks at " << peak;
        // erase returns 1 for a tune and 0 for anything else. One comparison thus demands that
        // tunes last 30 seconds and that all other sounds are shorter, and what remains in the set
        // was never found.
        EXPECT_EQ(sound->alen >= 30 * bytesPerSecond, tunes.erase(path) == 1) << path;
        Mix_FreeChunk(sound);
    }
    EXPECT_EQ(tunes, std::set<std::string>{}) << "these tunes are missing";
}

TEST(Sound, TheMixerReachesTheDeviceAndDoesWithoutOne) {
    Player player;
    player.bootServices();
    const TemporaryDirectory directory;
    const std::string recording = directory.path() + "/recording";
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    const auto peakWith = [&](const char* driver, const std::function<void(Audio&)>& play) {
        // Emptying the file makes a run that opens no device measure 0 instead of the previous
        // run's sound.
        writeFile(recording, "");
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        {
            MixerAudio mixer(resources());
            play(mixer);
            // Waits at most 300 times 10 ms, or 3 seconds. Mix_QuerySpec returns 0 when no device
            // is open, which ends the wait at once for the unknown driver.
            for (int waited = 0; waited < 300 && Mix_QuerySpec(nullptr, nullptr, nullptr); ++waited) {
                SDL_Delay(10);
                if (readFile(recording)->size() > 100'000)
                    break;
            }
        }
        const std::string heard = readFile(recording).value();
        return peakOf(heard.data(), heard.size());
    };
    const auto music = [](Audio& audio) { audio.playMusic(sounds().mainMenuMusic.path); };
    const auto effect = [](Audio& audio) { audio.playEffect(sounds().itemTap.path, 1); };

    EXPECT_GT(peakWith("disk", music), 0.02f);
    EXPECT_GT(peakWith("disk", effect), 0.2f);
    EXPECT_EQ(peakWith("disk", [](Audio& audio) { audio.playEffect("no/such/sound.ogg", 1); }), 0);
    EXPECT_EQ(peakWith("no such driver", music), 0);
}

} // namespace
} // namespace marvoni
