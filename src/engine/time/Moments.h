// The moments that the game stores: milliseconds of universal time since the year 1, which neither time zones nor
// daylight saving move. A wall clock can be set back or forward at any time, so the run also remembers when it wrote
// each one on the device's clock that only goes forward.
#pragma once

#include "engine/host/Host.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace marvoni {

/// The universal moment, in milliseconds, at which the local clock showed `local`, where `offsetAt` tells how far the
/// local time stood from universal time at a universal moment. Where the local clock showed it twice, as when it is put
/// back in the autumn, the later one; where it never did, the later of the readings nearby.
std::int64_t universalFromLocal(std::int64_t local, const std::function<std::int64_t(std::int64_t)>& offsetAt);

class Moments {
public:
    explicit Moments(const Device& device);

    /// The wall clock.
    std::int64_t now() const;
    /// Milliseconds on the device's clock that only goes forward. It runs on whatever holds the game's time, such as
    /// an advertisement.
    std::int64_t steadyNow() const;
    /// The universal moment at which the device's local clock showed `local`, in its time zone's rule of that day.
    std::int64_t universalFromLocal(std::int64_t local) const;
    /// `moment` now lies under `key`.
    void wrote(const std::string& key, std::int64_t moment);
    /// `moment`, which lies under `key`, moved on by the milliseconds the game has run since this run wrote it there,
    /// or since the run began if it was there before. Nothing when this run has since written another moment there.
    std::optional<std::int64_t> carriedOn(const std::string& key, std::int64_t moment) const;

private:
    struct Written {
        std::int64_t moment;
        std::int64_t steady;
    };

    const Device& device;
    std::int64_t runBegan;
    std::unordered_map<std::string, Written> written;
};

} // namespace marvoni
