#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace switchback {
namespace detail {
class TaskState;
}

/// Keeps the coroutines of tasks alive although nobody holds them. Internal to the engine: see task.h.
class UnfinishedTasks {
public:
    ~UnfinishedTasks() { AbandonAll(); }

    /// `subject` is the object whose method the coroutine is, if any.
    void Add(std::shared_ptr<detail::TaskState> task, Ref<const Object> subject);
    void Remove(const detail::TaskState& task);

    /// Ends the tasks whose subject has been destroyed.
    void CancelOrphans();
    /// Frees every coroutine, and tells no waiter.
    void AbandonAll();

private:
    struct Entry {
        std::shared_ptr<detail::TaskState> task;
        Ref<const Object> subject;
    };

    std::vector<Entry> _entries;
};

}  // namespace switchback
