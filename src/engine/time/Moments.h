// The moments that the game stores: milliseconds of universal time since the year 1, which neither time zones nor
// daylight saving move. A wall clock can be set back or forward at any time, so the run also remembers when it wrote
// each one on the device's clock that only goes forward.
#pragma once

#include "engine/host/Host.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace marvoni {

class Moments {
public:
    explicit Moments(const Device& device);

    /// The wall clock.
    std::int64_t now() const;
    /// `moment` now lies under `key`.
    void wrote(const std::string& key, std::int64_t moment);
    /// `moment`, which lies under `key`, moved on by the milliseconds the game has run since this run wrote it there,
    /// or since the run began if it was there before. Nothing when this run has since written another moment there.
    std::optional<std::int64_t> carriedOn(const std::string& key, std::int64_t moment) const;

private:
    std::int64_t steadyNow() const;

    struct Written {
        std::int64_t moment;
        std::int64_t steady;
    };

    const Device& device;
    std::int64_t runBegan;
    std::unordered_map<std::string, Written> written;
};

} // namespace marvoni
