#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace switchback {

class TouchInput;
struct Screen;

/// Turns fingers into touches, the left mouse button into one finger and F1 into four; ignores every other event.
/// `windowSize` is in the desktop's units, which on a dense display are larger than the screen's pixels.
void ForwardPointerEvent(const SDL_Event& event, Vector2Int windowSize, const Screen& screen, TouchInput& touches);

}  // namespace switchback
