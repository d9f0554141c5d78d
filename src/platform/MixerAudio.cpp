/*
 * Plays one piece of music and up to 24 effects at once through SDL_mixer. Everything hangs on the
 * open device: if the sound system cannot start, there is none, and each call returns without
 * doing anything. Effects are decoded whole and kept until the end, while music streams from bytes
 * that the device holds.
 */
#include "platform/MixerAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace marvoni {
namespace {

constexpr int sampleRate = 44100;
// About 23 milliseconds of sound at this rate.
constexpr int bufferSamples = 1024;
constexpr int effectsAtOnce = 24;
constexpr int allChannels = -1;
constexpr int forever = -1;

// Clamping matters below zero as well: SDL_mixer takes a negative volume as a question and changes
// nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

// The stream points into the given bytes without copying them, so they must outlive it.
SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

template <class Sound>
Sound* reported(Sound* sound, const std::string& path) {
    if (!sound)
        logWarning("The sound " + path + " cannot be played");
    return sound;
}

} // namespace

struct MixerAudio::OpenDevice {
    /// Effects are decoded at their first use. One that cannot be is kept as null, so that it is reported once.
    std::map<std::string, Mix_Chunk*> effects;
    /// Music is decoded as it plays, from a copy of its file that outlives the bundle it came in.
    std::string musicFile;
    Mix_Music* music = nullptr;

    ~OpenDevice() {
        // Music and effects must be freed before the mixer closes, and the mixer before SDL's
        // audio part.
        Mix_FreeMusic(music);
        for (const auto& [path, effect] : effects)
            Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

MixerAudio::MixerAudio(const Resources& resources) : resources(resources) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) {
        Mix_AllocateChannels(effectsAtOnce);
        device = std::make_unique<OpenDevice>();
        return;
    }
    logInfo(std::string("Playing without sound: ") + SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Defined here because destroying the device needs its full type, which only this file has.
MixerAudio::~MixerAudio() = default;

void MixerAudio::playMusic(const std::string& path) {
    if (!device)
        return;
    // The old music still reads from the stored file, so it must be freed before those bytes are
    // replaced.
    Mix_FreeMusic(device->music);
    device->musicFile = resources.read(path).value_or("");
    device->music = reported(Mix_LoadMUS_RW(streamOf(device->musicFile), SDL_TRUE), path);
    if (device->music)
        Mix_PlayMusic(device->music, forever);
}

void MixerAudio::stopMusic() {
    if (device)
        Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    if (device)
        Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::playEffect(const std::string& path, float volume) {
    if (!device)
        return;
    const auto [effect, isNew] = device->effects.try_emplace(path);
    // The temporary bytes last until the end of this statement, which is enough because an effect
    // is fully decoded while loading.
    if (isNew)
        effect->second = reported(Mix_LoadWAV_RW(streamOf(resources.read(path).value_or("")), SDL_TRUE), path);
    // When all channels are busy the new effect is dropped, and none that is playing gets cut off.
    const int channel = Mix_GroupAvailable(allChannels);
    if (!effect->second || channel < 0)
        return;
    Mix_Volume(channel, mixerVolume(volume * effectsVolume));
    Mix_PlayChannel(channel, effect->second, 0);
}

void MixerAudio::stopEffects() {
    if (device)
        Mix_HaltChannel(allChannels);
}

void MixerAudio::setPaused(bool paused) {
    if (!device)
        return;
    // The mixer keeps music apart from the effect channels, so each needs its own call.
    if (paused) {
        Mix_Pause(allChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(allChannels);
        Mix_ResumeMusic();
    }
}

} // namespace marvoni
