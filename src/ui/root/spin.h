#pragma once

#include "engine/tweens/tween.h"

namespace switchback {

class Transform;

/// Turns a widget endlessly and evenly about its own z axis. The transform is the tween's target.
Tween Spin(const Ref<Transform>& transform, float secondsPerTurn);

}  // namespace switchback
