/*
 * Holds a strong reference to each added task until it is removed or abandoned, paired with its
 * subject.
 */
#include "engine/routines/unfinished_tasks.h"

#include "engine/routines/task.h"

namespace switchback {

void UnfinishedTasks::Add(std::shared_ptr<detail::TaskState> task, Ref<const Object> subject) {
    _entries.push_back({std::move(task), std::move(subject)});
}

void UnfinishedTasks::Remove(const detail::TaskState& task) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.task.get() == &task; });
}

void UnfinishedTasks::CancelOrphans() {
    // Walks a copy, because `Retire` removes the entry and may wake waiters that add others.
    for (const Entry& entry : std::vector(_entries)) {
        if (entry.subject.IsDestroyed()) {
            entry.task->Retire(std::make_exception_ptr(CancelledError()));
        }
    }
}

void UnfinishedTasks::AbandonAll() {
    // Emptied first, so destructors in the frames cannot disturb the loop.
    for (const Entry& entry : std::exchange(_entries, {})) {
        entry.task->Abandon();
    }
}

}  // namespace switchback
