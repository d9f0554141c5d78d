// What the game needs of an analytics service.
#pragma once

#include <functional>
#include <string>

namespace marvoni {

class Analytics {
public:
    static constexpr const char* eventLevelUp = "level_up";
    static constexpr const char* eventLevelEnd = "level_end";
    static constexpr const char* parameterLevel = "level";

    virtual ~Analytics() = default;

    /// Checks and, where it can, repairs what the service needs on this device. Answers later, on the frame thread.
    virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    virtual void enableCollection() = 0;
    /// Dropped until collection is enabled.
    virtual void logEvent(const std::string& event, const std::string& parameter, const std::string& value) = 0;
};

} // namespace marvoni
