#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class GamePlayer;

/// Turns the joystick into orders for the `GamePlayer` on its object. Up on the stick is away from the camera.
class PlayerInput : public Component {
public:
    /// A stick pushed less far than this counts as centred.
    static constexpr float Deadzone = 0.15f;
    static constexpr float SqrDeadzone = 0.0225f;

    Vector2 MoveDirection() const { return {_moveDirection.x, _moveDirection.z}; }
    /// Nothing means that the finger has left the stick.
    void SetMoveDirection(std::optional<Vector2> stick);

    /// The stick as a direction on the ground, seen from the camera.
    Vector3 GlobalMoveDirection() const;

    /// Before the navigators, so that the body answers in the frame of the touch.
    int StepOrder() const override { return -1; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<GamePlayer> _player;
    Ref<Transform> _mainCameraTransform;
    Vector3 _moveDirection;
};

}  // namespace switchback
