/*
 * Keeps the last stick position and turns it into a move or stop order each frame. During
 * cinematics it sends neither.
 */
#include "world/player/player_input.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "presentation/camera/target_camera.h"
#include "ui/root/game_ui.h"
#include "world/player/game_player.h"

namespace switchback {

void PlayerInput::SetMoveDirection(std::optional<Vector2> stick) {
    // A stick at (0.1, 0.1) has squared length 0.02, under 0.0225, so it gives no movement. The
    // input still counts as held, which keeps an open glider open.
    const bool isPushed = stick && LengthSquared(*stick) >= SqrDeadzone;
    const Vector2 push = isPushed ? ClampLength(*stick, 1.0f) : Vector2();
    _moveDirection = {push.x, 0.0f, push.y};
    _player->SetMoveInputHeld(stick.has_value());
}

Vector3 PlayerInput::GlobalMoveDirection() const {
    return FromYaw(_mainCameraTransform->EulerAngles().y) * _moveDirection;
}

void PlayerInput::OnCreate() {
    _player = Owner().Find<GamePlayer>();
    _mainCameraTransform = TargetCamera::Instance().MainCamera()->GetTransform();
}

void PlayerInput::OnFrame() {
    if (GameUI::Instance().InCinematicMode()) {
        return;
    }
    if (_moveDirection == Vectors::Zero) {
        _player->InputStop();
    } else {
        _player->InputMove(GlobalMoveDirection());
    }
}

}  // namespace switchback
