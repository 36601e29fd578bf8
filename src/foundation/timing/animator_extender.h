#pragma once

#include "engine/routines/task.h"

namespace switchback {

class Animator;

namespace AnimatorExtender {

/// In seconds: of the state that the layer is fading to, or else of the one it is in.
float GetNextStateLength(const Animator& animator, int layerIndex = 0);

bool HasParameter(const Animator& animator, int id);

/// Gives the animator two frames to enter its new state, then waits for that state's length in real time.
Task<> WaitForStateEndAsync(Ref<Animator> animator, CancellationToken cancellationToken, int layerIndex = 0);
Task<> WaitForStateEndAsync(Ref<Animator> animator, int layerIndex = 0);

}  // namespace AnimatorExtender
}  // namespace switchback
