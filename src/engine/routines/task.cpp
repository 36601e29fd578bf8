/*
 * Carries a task from pending to one final outcome and wakes its waiters. A coroutine task
 * registers its frame through `Adopt`, pauses on a helper routine or on another task's
 * continuation, and goes on through `Resume`. `Retire` drops the frame and then publishes the
 * outcome through `Finish`, which tasks completed by hand reach directly.
 */
#include "engine/routines/task.h"

#include "engine/routines/unfinished_tasks.h"
#include "engine/scene/log.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

TaskStatus StatusAfter(const std::exception_ptr& failure) {
    if (!failure) {
        return TaskStatus::Succeeded;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

Routine ResumeAfter(std::shared_ptr<detail::TaskState> task, Ref<const Object> subject, Suspension wait) {
    std::exception_ptr failure;
    wait.mayBeSkipped = false;
    if (wait.isOver) {
        // The condition may look at the task's object, and may throw.
        wait.isOver = [&subject, &failure, isOver = std::move(wait.isOver)] {
            try {
                // A destroyed subject ends the wait before the condition can touch it; `Resume`
                // then retires the task as cancelled.
                return subject.IsDestroyed() || isOver();
            } catch (...) {
                failure = std::current_exception();
                return true;
            }
        };
    }
    co_await wait;
    if (failure) {
        task->Retire(failure);
    } else {
        task->Resume();
    }
}

Routine CompleteAfter(TaskSource<> source, float seconds) {
    co_await Seconds(seconds);
    source.SetResult();
}

}  // namespace

namespace detail {

TaskState::~TaskState() = default;

void TaskState::RequireSuccess() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    if (_status == TaskStatus::Pending) {
        throw InvalidOperationError("The task has no result yet.");
    }
}

bool TaskState::Finish(std::exception_ptr failure) {
    if (_status != TaskStatus::Pending) {
        return false;
    }
    const auto keepAlive = shared_from_this();
    _failure = std::move(failure);
    _status = StatusAfter(_failure);
    // The status is already final and the list empty, so a continuation that calls `WhenDone` here
    // runs at once and cannot disturb this loop.
    for (const auto& continuation : std::exchange(_continuations, {})) {
        Guarded(continuation);
    }
    return true;
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (_status == TaskStatus::Pending) {
        _continuations.push_back(std::move(continuation));
    } else {
        Guarded(continuation);
    }
}

void TaskState::Adopt(std::coroutine_handle<> frame, Ref<const Object> subject) {
    _frame = frame;
    _subject = std::move(subject);
    PerEngine<UnfinishedTasks>().Add(shared_from_this(), _subject);
}

void TaskState::PauseFor(Suspension wait) {
    Routines::Start(ResumeAfter(shared_from_this(), _subject, std::move(wait)), Segment::RealTime);
}

void TaskState::PauseFor(TaskState& other) {
    // Weak, so that the awaited task does not keep its waiter alive.
    other.WhenDone([waiter = weak_from_this()] {
        if (const auto task = waiter.lock()) {
            task->Resume();
        }
    });
}

void TaskState::Resume() {
    if (_subject.IsDestroyed()) {
        Retire(std::make_exception_ptr(CancelledError()));
    } else if (_frame) {
        _frame.resume();
    }
}

void TaskState::Retire(std::exception_ptr failure) {
    // `Remove` and `Abandon` may drop the last owners, the second by destroying the promise, yet
    // `Finish` still needs this state.
    const auto keepAlive = shared_from_this();
    if (auto* unfinished = FindPerEngine<UnfinishedTasks>()) {
        unfinished->Remove(*this);
    }
    Abandon();
    Finish(std::move(failure));
}

void TaskState::Abandon() {
    if (_frame) {
        // The handle is cleared first, so a destructor inside the frame that comes back here finds
        // nothing to destroy twice.
        std::exchange(_frame, {}).destroy();
    }
}

}  // namespace detail

Task<> Delay(float seconds, CancellationToken token) {
    const TaskSource<> source;
    // The first outcome wins: a delay of 2 seconds cancelled at 0.5 ends as cancelled, and the
    // later `SetResult` changes nothing.
    token.WhenCancelled([source] { source.Cancel(); });
    Routines::Start(CompleteAfter(source, seconds), Segment::RealTime);
    return source.GetTask();
}

}  // namespace switchback
