#pragma once

#include "engine/routines/routine.h"

namespace switchback::RoutineExtender {

/// Waits until the routine has ended. Unlike awaiting the handle itself, it always pauses: for one frame when the
/// routine is not running.
inline Suspension WaitUntilDone(RoutineHandle handle) {
    return {.isOver = [handle] { return !handle.IsRunning(); }};
}

}  // namespace switchback::RoutineExtender
