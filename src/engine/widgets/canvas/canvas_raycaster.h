#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// While it is enabled, touches reach the graphics of the canvas on its object. A nested canvas needs its own.
class CanvasRaycaster : public Component {};

}  // namespace switchback
