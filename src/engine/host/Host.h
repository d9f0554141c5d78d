// What the engine needs of the machine it runs on. The platform layer supplies each part; tests may hand in their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marvoni {

/// The player's save: integers and strings by key. A key never written differs from one that holds 0 or "".
/// A save that could not be used as it was, and was set aside when the game opened it.
struct DamagedSave {
    /// Where the damaged file lies now.
    std::string copy;
    /// Whether what it held could be read all the same, and is kept.
    bool isCarriedOver = false;
};

class SavedValues {
public:
    virtual ~SavedValues() = default;

    virtual bool has(const std::string& key) const = 0;
    /// Nothing when the key is absent or holds the other kind of value.
    virtual std::optional<int> findInt(const std::string& key) const = 0;
    virtual std::optional<std::string> findString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    /// Stores every change since the last call, all or none, and says whether it could. The engine calls this at the
    /// end of each frame.
    virtual bool commit() = 0;
    /// While changes wait because they could not be stored: why, in words for the player, such as "the disk is full".
    /// Empty once they are stored.
    virtual std::string writeTrouble() const = 0;
    /// The damaged save that was set aside when this one, or an earlier one, was opened: until it is forgotten, so that
    /// a start that could not tell the player leaves it to the next.
    virtual std::optional<DamagedSave> damagedSave() const { return std::nullopt; }
    /// The player has been told. Stored with the next commit.
    virtual void forgetDamagedSave() {}

    int getInt(const std::string& key, int absent = 0) const { return findInt(key).value_or(absent); }
    std::string getString(const std::string& key, const std::string& absent = "") const {
        return findString(key).value_or(absent);
    }
};

/// The game's content as one read-only tree, with paths like "common/art/coin.svg".
class Resources {
public:
    virtual ~Resources() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// The path of every file in the tree, sorted.
    virtual std::vector<std::string> files() const = 0;
    /// Changes whenever files come or go, so that whoever caches them knows to look again.
    virtual int revision() const = 0;
};

/// One music source and one source of overlapping effects. Sounds are named by their path among the resources.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(const std::string& path, float volume) = 0;
    virtual void stopEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    /// Holds every sound while the game is in the background.
    virtual void setPaused(bool paused) = 0;
};

/// Facts about the device, and the few things the game asks it to do.
class Device {
public:
    virtual ~Device() = default;

    /// The date and time in universal time, which neither time zones nor daylight saving move: ticks of 100 ns since
    /// 1 January of the year 1.
    virtual std::int64_t universalTicks() const = 0;
    /// How far the local time is ahead of universal time at such a moment, in ticks; negative where it is behind.
    virtual std::int64_t localOffsetTicks(std::int64_t universal) const = 0;
    /// Ticks of 100 ns from a start of its own, on a clock that only goes forward while the game runs, whatever is
    /// done to the date and time.
    virtual std::int64_t steadyTicks() const = 0;
    /// The local date and time, in the same ticks as `universalTicks`.
    std::int64_t localTicks() const {
        const std::int64_t now = universalTicks();
        return now + localOffsetTicks(now);
    }
    virtual std::string version() const = 0;
    virtual int memoryMiB() const = 0;
    virtual bool isNetworkReachable() const = 0;
    /// The game's own per-user directory, without a final slash.
    virtual std::string dataDirectory() const = 0;
    virtual std::string clipboardText() const = 0;
    virtual void openLink(const std::string& address) = 0;
    virtual void keepScreenOn(bool on) = 0;
    /// A text field gained or lost the caret: show or hide the keyboard.
    virtual void setTextInput(bool wanted) = 0;
};

struct Host {
    SavedValues& saved;
    Resources& resources;
    Audio& audio;
    Device& device;
};

} // namespace marvoni
