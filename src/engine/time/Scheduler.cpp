/*
 * Keeps started routines as tasks and resumes them when their waits are over. `start` runs a
 * routine at once up to its first wait; there `suspend` notes what it waits for, and `run` later
 * asks `isDue` of each task and resumes it. `current` names the task whose code is running, so the
 * suspending calls work only from inside a routine. Stopping merely marks a task as ended, and
 * `sweep` frees it.
 */
#include "engine/time/Scheduler.h"

#include "engine/Faults.h"
#include "engine/World.h"

#include <algorithm>

namespace marvoni {
namespace {

// Counted up before use, so the first id is 1 and the 0 of an empty handle matches no task.
std::uint64_t routinesStarted = 0;

} // namespace

RoutineHandle Scheduler::start(Component& owner, Routine routine, bool diesWhenHidden) {
    owner.everRanRoutines = true;
    // Copied first, because moving the routine into the task empties `routine.frame`.
    const std::coroutine_handle<> frame = routine.frame;
    Task& task = *tasks.emplace_back(new Task{++routinesStarted, &owner, std::move(routine), diesWhenHidden, frame});
    resume(task);
    return RoutineHandle(task.id);
}

Scheduler::Task* Scheduler::find(std::uint64_t id) const {
    // The binary search needs ascending ids. Tasks are appended with growing ids, and sweeping
    // keeps their order.
    const auto found = std::ranges::lower_bound(tasks, id, {}, [](const auto& task) { return task->id; });
    return found != tasks.end() && (*found)->id == id && !(*found)->ended && (*found)->owner ? found->get() : nullptr;
}

bool Scheduler::isRunning(std::uint64_t id) const {
    return find(id) != nullptr;
}

void Scheduler::stop(std::uint64_t id) {
    // Only marked, since the routine may be the one that is running, and its frame must outlive
    // the call.
    if (Task* task = find(id))
        task->ended = true;
}

void Scheduler::stopAllOf(const Component& owner) {
    for (const auto& task : tasks)
        if (task->owner == &owner)
            task->ended = true;
}

void Scheduler::ownerHidden(const Component& owner) {
    if (!owner.everRanRoutines)
        return;
    for (const auto& task : tasks)
        if (task->diesWhenHidden && task->owner == &owner)
            task->ended = true;
}

void Scheduler::setCondition(std::function<bool()> condition) {
    if (!current)
        throw Fault("only a routine can wait");
    current->condition = std::move(condition);
}

void Scheduler::suspend(std::coroutine_handle<> waiting, Wait wait) {
    current->resumeAt = waiting;
    current->waiting = wait.kind;
    current->waitingSince = clock.step;
    // The tolerance lets a wait end on the intended step: 0.5 s begun at 2 is due from 2.4999.
    current->wakeAt = (wait.kind == Wait::Kind::gameTime ? clock.game : clock.real) + wait.seconds - timeTolerance;
}

std::uint64_t Scheduler::suspendUntilWoken(std::coroutine_handle<> waiting) {
    // `waiting` stays empty, as `resume` left it, so `run` passes this task over until `wake`.
    current->resumeAt = waiting;
    return current->id;
}

void Scheduler::wake(std::uint64_t id) {
    // Resumes at once, inside the caller, not at the next `run`. An id that has ended or lost its
    // owner is ignored.
    if (Task* task = find(id))
        resume(*task);
}

bool Scheduler::isDue(Task& task) const {
    if (task.ended || !task.waiting || task.waitingSince == clock.step)
        return false;
    // Asking for a positive delta holds back even a wait of 0 seconds while game time stands
    // still.
    if (task.waiting == Wait::Kind::gameTime)
        return clock.delta > 0 && clock.game >= task.wakeAt && task.owner;
    if (task.waiting == Wait::Kind::realTime)
        return clock.real >= task.wakeAt && task.owner;
    try {
        return task.owner && task.condition();
    } catch (const std::exception& fault) {
        // A condition that throws would throw again at each step, so its routine ends here.
        task.ended = true;
        reportFault(task.owner.get(), fault.what());
        return false;
    }
}

void Scheduler::resume(Task& task) {
    const Component* owner = task.owner.get();
    // Resuming can nest, as when a routine starts another, so the outer task is put back
    // afterwards.
    Task* const outer = std::exchange(current, &task);
    // Cleared before resuming, because the resumed code may set its next wait.
    task.waiting.reset();
    task.resumeAt.resume();
    current = outer;
    // `resumeAt` may belong to a routine awaited deep inside; the task is over only when its
    // outermost frame is done.
    if (!task.routine.frame.done())
        return;
    task.ended = true;
    guarded(owner, [&] { task.routine.await_resume(); });
}

void Scheduler::run() {
    // The count is fixed beforehand, so routines started during the loop, which have already run
    // to their first wait, are left for the next call. Indices stay valid when the vector grows.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index)
        if (isDue(*tasks[index]))
            resume(*tasks[index]);
}

void Scheduler::sweep() {
    std::erase_if(tasks, [](const auto& task) { return task->ended || !task->owner; });
}

} // namespace marvoni
