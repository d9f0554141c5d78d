// Music and effects through SDL2_mixer. With no sound device, or a sound that cannot be read, the game plays silently.
#pragma once

#include "engine/host/Host.h"

#include <memory>

namespace marvoni {

/// The mixer is global, so only one of these may exist at a time.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(const Resources& resources);
    ~MixerAudio() override;

    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& path, float volume) override;
    void stopEffects() override;
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setPaused(bool paused) override;

private:
    struct OpenDevice;

    const Resources& resources;
    std::unique_ptr<OpenDevice> device;
    float effectsVolume = 1;
};

} // namespace marvoni
