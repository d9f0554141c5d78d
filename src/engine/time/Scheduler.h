// Runs the routines: resumes each when its wait is over, in the order in which they were started.
#pragma once

#include "engine/objects/Component.h"

#include <memory>

namespace marvoni {

struct Clock;

/// Sums of sixtieths fall a hair short of the round times that the rules ask for.
inline constexpr double timeTolerance = 1e-4;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    RoutineHandle start(Component& owner, Routine routine, bool diesWhenHidden);
    bool isRunning(std::uint64_t id) const;
    void stop(std::uint64_t id);
    void stopAllOf(const Component& owner);
    void ownerHidden(const Component& owner);

    // These speak for the routine that is running now.
    void setCondition(std::function<bool()> condition);
    void suspend(std::coroutine_handle<> waiting, Wait wait);
    /// Until somebody calls `wake` with the returned id.
    std::uint64_t suspendUntilWoken(std::coroutine_handle<> waiting);

    void wake(std::uint64_t id);
    void run();
    /// Frees the routines that have ended. None may be running.
    void sweep();

private:
    struct Task {
        std::uint64_t id;
        Ref<Component> owner;
        Routine routine;
        bool diesWhenHidden;
        std::coroutine_handle<> resumeAt;
        bool ended = false;
        /// Empty while it runs or sleeps until woken.
        std::optional<Wait::Kind> waiting;
        std::uint64_t waitingSince = 0;
        double wakeAt = 0;
        std::function<bool()> condition;
    };

    Task* find(std::uint64_t id) const;
    bool isDue(Task& task) const;
    void resume(Task& task);

    const Clock& clock;
    /// In order of id.
    std::vector<std::unique_ptr<Task>> tasks;
    Task* current = nullptr;
};

} // namespace marvoni
