#include "sim/autoplayer/thumb.h"

#include "engine/input/touch_input.h"
#include "engine/math/quaternion.h"
#include "engine/widgets/canvas/canvas.h"
#include "game/game.h"
#include "presentation/camera/target_camera.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr int Finger = 0;
constexpr Vector2 RestingPlace{0.5f, 0.3f};  ///< In fractions of the screen.
constexpr float Reach = 0.25f;               ///< Of the screen's width.
constexpr int FramesOfPatience = 10;

}  // namespace

void Thumb::Push(Vector3 direction) {
    // A joystick that was switched off, as for a camera pan, wants a new press.
    _framesUnanswered = Game::Instance().Player()->MoveInputHeld() ? 0 : _framesUnanswered + 1;
    if (_framesUnanswered > FramesOfPatience) {
        Lift();
        return;
    }

    const Vector2 center = ScreenSize() * RestingPlace;
    if (!std::exchange(_isDown, true)) {
        TouchInput::Get().Press(Finger, center);
        return;
    }
    const Vector3 onScreen = FromYaw(-TargetCamera::Instance().Yaw()) * Normalized(Horizontal(direction));
    TouchInput::Get().Move(Finger, center + Vector2(onScreen.x, onScreen.z) * Reach * ScreenSize().x);
}

void Thumb::Lift() {
    _framesUnanswered = 0;
    if (std::exchange(_isDown, false)) {
        TouchInput::Get().Release(Finger);
    }
}

void Thumb::Tap(Vector2 screenPoint) {
    Lift();
    TouchInput::Get().Press(Finger, screenPoint);
    TouchInput::Get().Release(Finger);
}

}  // namespace switchback
