// Routines: member functions that wait, written top to bottom as coroutines.
//
//     Routine Table::startTutorial() {
//         co_await wait(3);
//         commonThingsOnCustomerSend();
//     }
//     start(startTutorial());
//
// Take parameters by value, since a routine outlives its caller, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace marvoni {

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                return finished.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    // `co_await anotherRoutine()` runs it to its end as part of this one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// A started routine or delayed call. A copy is empty, so that a clone cannot stop its original's routines.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    RoutineHandle(const RoutineHandle&) {}
    RoutineHandle(RoutineHandle&&) = default;
    RoutineHandle& operator=(RoutineHandle&&) = default;

    bool isRunning() const;
    /// Harmless when it has ended or never started. A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::uint64_t id = 0;
};

/// What a routine waits for. Every wait lasts at least one step.
struct [[nodiscard]] Wait {
    enum class Kind { gameTime, realTime, condition };

    Kind kind;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// Game time: it stands still while the time scale is 0.
Wait wait(float seconds);
Wait waitRealTime(float seconds);
/// The next step, whatever the time scale.
Wait nextStep();
/// The condition is asked once a step, whatever the time scale.
Wait waitUntil(std::function<bool()> condition);

} // namespace marvoni
