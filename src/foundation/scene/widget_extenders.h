#pragma once

#include "engine/scene/ref.h"

namespace switchback {

class Canvas;
class RectTransform;

namespace CanvasExtender {

/// The outermost canvas round this one, also across a root canvas that lies within another.
Ref<Canvas> SafeRootCanvas(Canvas& canvas);

}  // namespace CanvasExtender

namespace RectLayoutExtender {

/// Stretches the rectangle over its parent, and flattens its scale to (1, 1, 0).
void FitToParent(RectTransform& rect);

}  // namespace RectLayoutExtender
}  // namespace switchback
