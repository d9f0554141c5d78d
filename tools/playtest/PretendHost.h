// The device and loudspeaker of a game that runs without a window: they can be set up and asked what happened.
#pragma once

#include "engine/host/Host.h"

namespace marvoni {

class PretendDevice final : public Device {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    /// The wall clock in universal time, which moves only as the game is played or left alone, or is set. It starts at
    /// noon on 1 June 2025.
    std::int64_t ticks = 63'884'376'000 * ticksPerSecond;
    /// Where the local time stands from universal time.
    std::int64_t localOffset = 0;
    /// The clock that only goes forward: with the game played or left alone, never when the wall clock is set.
    std::int64_t steady = 0;
    std::string versionText = "playtest";
    int memory = 4096;
    bool online = false;
    std::string directory;
    std::string clipboard;
    std::vector<std::string> openedLinks;
    bool screenStaysOn = false;
    bool keyboardShown = false;

    std::int64_t universalTicks() const override { return ticks; }
    std::int64_t localOffsetTicks(std::int64_t) const override { return localOffset; }
    std::int64_t steadyTicks() const override { return steady; }
    std::string version() const override { return versionText; }
    int memoryMiB() const override { return memory; }
    bool isNetworkReachable() const override { return online; }
    std::string dataDirectory() const override { return directory; }
    std::string clipboardText() const override { return clipboard; }
    void openLink(const std::string& address) override { openedLinks.push_back(address); }
    void keepScreenOn(bool on) override { screenStaysOn = on; }
    void setTextInput(bool wanted) override { keyboardShown = wanted; }
};

class PretendAudio final : public Audio {
public:
    /// Empty while none plays.
    std::string music;
    float musicVolume = 1;
    float effectsVolume = 1;
    /// The latest effects, oldest first.
    std::vector<std::string> effects;
    bool paused = false;

    void playMusic(const std::string& path) override { music = path; }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(const std::string& path, float) override {
        if (effects.size() >= 2 * effectsKept)
            effects.erase(effects.begin(), effects.end() - effectsKept);
        effects.push_back(path);
    }
    void stopEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setPaused(bool held) override { paused = held; }

private:
    static constexpr std::size_t effectsKept = 200;
};

} // namespace marvoni
