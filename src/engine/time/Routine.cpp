/*
 * Links routines that await each other into one chain of coroutines, and hands their waits to the
 * world's scheduler, which resumes them later.
 */
#include "engine/time/Routine.h"

#include "engine/World.h"
#include "engine/time/Scheduler.h"

namespace marvoni {

Routine::~Routine() {
    // A routine that was moved from holds no frame.
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const {
    // The awaited routine starts at once in place of the caller, and its final suspend goes back
    // to the handle stored here.
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    // Passes a fault of the awaited routine on to whoever awaited it.
    if (frame.promise().fault)
        std::rethrow_exception(frame.promise().fault);
}

bool RoutineHandle::isRunning() const {
    return world().scheduler->isRunning(id);
}

void RoutineHandle::stop() const {
    world().scheduler->stop(id);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    world().scheduler->suspend(waiting, *this);
}

Wait wait(float seconds) {
    return {Wait::Kind::gameTime, seconds};
}

Wait waitRealTime(float seconds) {
    return {Wait::Kind::realTime, seconds};
}

Wait nextStep() {
    // No time has to pass, but the scheduler never resumes a wait in the step in which it began.
    return waitRealTime(0);
}

Wait waitUntil(std::function<bool()> condition) {
    // A Wait has no room for the condition, so it is stored with the running routine. Await the
    // result before making another one.
    world().scheduler->setCondition(std::move(condition));
    return {Wait::Kind::condition, 0};
}

} // namespace marvoni
