#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/errors.h"

namespace switchback {

/// Ends a task as cancelled rather than failed, and is what its waiters get.
class CancelledError : public Error {
public:
    explicit CancelledError(std::source_location where = std::source_location::current())
        : Error("The task was cancelled.", where) {}
};

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

namespace detail {

/// What a task, its copies and its waiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    TaskStatus Status() const { return _status; }
    const std::exception_ptr& Failure() const { return _failure; }
    /// Throws unless the task has succeeded.
    void RequireSuccess() const;

    /// Runs the continuations inside this call. False when the task was already done.
    bool Finish(std::exception_ptr failure);
    void WhenDone(std::function<void()> continuation);

    // For a task that is a coroutine.
    void Adopt(std::coroutine_handle<> frame, Ref<const Object> subject);
    void PauseFor(Suspension wait);
    void PauseFor(TaskState& other);
    /// The coroutine has run to its end.
    void Retire(std::exception_ptr failure);
    /// Frees the paused coroutine without running any more of it.
    void Abandon();
    void Resume();

private:
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _failure;
    std::vector<std::function<void()>> _continuations;

    std::coroutine_handle<> _frame;
    Ref<const Object> _subject;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

}  // namespace detail

/// The outcome of an operation that may take several frames; copies share it. As a coroutine it starts at once, takes
/// its parameters by value, and may await a `Suspension` (in real time, once per frame) or another task. One that is a
/// method of an object ends as cancelled, without running on, when that object is gone. A failure is kept for the
/// waiters and not logged. Routines can await tasks too.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        template <class... Parameters>
        explicit promise_type(Parameters&... parameters) {
            this->state->Adopt(std::coroutine_handle<promise_type>::from_promise(*this),
                               detail::SubjectOf(parameters...));
        }

        struct Retirement : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> frame) const noexcept {
                const auto state = frame.promise().state;
                state->Retire(frame.promise().failure);
            }
        };

        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        Retirement final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }
        void Pause(Suspension wait) { this->state->PauseFor(std::move(wait)); }

        std::exception_ptr failure;
    };

    /// A task that has already succeeded, with a default result.
    Task() : _state(std::make_shared<detail::TaskResult<T>>()) {
        _state->value.emplace();
        _state->Finish(nullptr);
    }

    TaskStatus Status() const { return _state->Status(); }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    const std::exception_ptr& Failure() const { return _state->Failure(); }

    /// Throws what the task threw, or an `InvalidOperationError` while it is pending.
    T Result() const {
        _state->RequireSuccess();
        if constexpr (!std::is_void_v<T>) {
            return *_state->value;
        }
    }

    /// Calls back with this task once it is done, whatever the outcome; at once if it is.
    template <class Callback>
    void WhenDone(Callback callback) const {
        _state->WhenDone([callback, state = std::weak_ptr(_state)]() mutable { callback(Task(state.lock())); });
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        if constexpr (std::is_same_v<Promise, Routine::promise_type>) {
            waiter.promise().Pause(Until([task = *this] { return task.IsDone(); }));
        } else {
            waiter.promise().state->PauseFor(*_state);
        }
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskResult<T>> _state;
};

/// A task that is completed by hand; copies share it. Only the first outcome counts, and the tasks that await it go
/// on inside the call that gives it.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    bool SetResult(Value... value) const {
        if (_state->Status() == TaskStatus::Pending) {
            _state->value.emplace(std::move(value)...);
        }
        return _state->Finish(nullptr);
    }
    bool SetFailure(std::exception_ptr failure) const { return _state->Finish(std::move(failure)); }
    bool Cancel() const { return SetFailure(std::make_exception_ptr(CancelledError())); }

private:
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

/// A request to stop, shared by its copies.
class CancellationToken {
public:
    void Cancel() const { _source.SetResult(); }
    bool IsCancelled() const { return _source.GetTask().IsDone(); }
    /// Calls back inside `Cancel`, or at once if that has happened.
    void WhenCancelled(std::function<void()> callback) const {
        _source.GetTask().WhenDone([callback = std::move(callback)](const Task<>&) { callback(); });
    }

private:
    TaskSource<> _source;
};

/// Succeeds after this much real time, or ends as cancelled when the token is.
Task<> Delay(float seconds, CancellationToken token = {});

}  // namespace switchback
