#pragma once

#include "engine/math/vector.h"

namespace switchback {

/// The autoplayer's one finger: all that it does to the game goes through here.
class Thumb {
public:
    /// Holds the joystick towards a direction in the world. Call it every frame.
    void Push(Vector3 direction);
    void Lift();
    void Tap(Vector2 screenPoint);

private:
    bool _isDown = false;
    int _framesUnanswered = 0;
};

}  // namespace switchback
