#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace switchback {

class Graphic;

/// The graphic that a touch at this screen point would land on, if any.
Ref<Graphic> GraphicAt(Vector2 screenPoint);

}  // namespace switchback
