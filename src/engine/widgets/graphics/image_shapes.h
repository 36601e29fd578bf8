#pragma once

#include "engine/widgets/graphics/widget_mesh.h"

namespace switchback {

class Sprite;

/// The way a filled image grows. The radial ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// The largest rectangle of that shape in the middle of `rect`.
Rect FitAspect(const Rect& rect, Vector2 shape);

/// Stretches the sprite's middle and keeps its border, at `borderScale` units per sprite pixel. A border that does not
/// fit shrinks evenly, so round corners stay round.
void AddSliced(WidgetMesh& mesh, const Rect& rect, const Sprite& sprite, float borderScale);

/// The part of `whole`, an upright quad, that is filled to `amount` in 0..1.
void AddFilled(WidgetMesh& mesh, const WidgetQuad& whole, FillDirection direction, float amount);

}  // namespace switchback
