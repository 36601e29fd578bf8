#pragma once

#include "engine/input/touch_input.h"
#include "engine/scene/ref.h"

namespace switchback {

class SceneObject;

/// Where the middle of a widget is on the screen, with the layout up to date.
Vector2 ScreenPointOf(const Ref<SceneObject>& widget);

// These step the running engine until the touch has been delivered.
void TapAt(Vector2 screenPoint);
void Tap(const Ref<SceneObject>& widget);
void PressAt(Vector2 screenPoint, int finger = 0);
/// Moves a finger that is down, in equal steps.
void DragTo(Vector2 screenPoint, int frames = 1, int finger = 0);
void LiftFinger(int finger = 0);

}  // namespace switchback
