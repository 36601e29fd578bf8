#pragma once

#include "engine/routines/task.h"
#include "engine/scene/log.h"

namespace switchback::TaskExtender {

/// For a task that nobody awaits: its failure is logged. A cancellation is not.
template <class T>
void ManageExceptions(const Task<T>& task) {
    task.WhenDone([](const Task<T>& done) {
        if (done.Status() == TaskStatus::Faulted) {
            LogException(done.Failure());
        }
    });
}

}  // namespace switchback::TaskExtender
