#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

namespace switchback {

class SceneObject;

namespace GameFX {

inline constexpr float AnimationDuration = 0.5f;

/// Swaps one stage of a building for the next behind a rising cut: below it the new stage shows, above it the old.
/// Either stage may be empty. A reveal that is under way on `mainObject` is finished at once.
RoutineHandle PlayWipStepShow(SceneObject& mainObject, const Ref<SceneObject>& previousStep,
                              const Ref<SceneObject>& currentStep);

}  // namespace GameFX

}  // namespace switchback
