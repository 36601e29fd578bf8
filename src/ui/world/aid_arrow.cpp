/*
 * Points the player to a target with one of two bobbing arrows. Each late frame measures the
 * distance on the ground and picks the arrow beside the player or the one above the target, then
 * places its container, while the tweens move the arrow objects themselves. SetTargetTileArrow
 * bypasses this: it drops the current target and places the tile arrow once. Cinematic mode
 * switches the whole object off.
 */
#include "ui/world/aid_arrow.h"

#include "engine/assets/fields.h"
#include "engine/tweens/transform_tweens.h"
#include "foundation/geometry/vector3_utils.h"
#include "game/game.h"
#include "ui/root/game_ui.h"
#include "world/player/game_player.h"
#include "world/player/player_character.h"

namespace switchback {
namespace {

constexpr float NearDistance = 7;
constexpr float PlayerArrowHeight = 0.5f;
constexpr float BobDistance = 0.5f;
constexpr float BobSeconds = 0.5f;

// Swings endlessly between the start and the given local coordinate, half a second each way, and
// is handed out paused so that ShowArrow decides when it runs.
Tween PausedBob(const SceneObject& arrow, Coordinate coordinate, float to) {
    const Tween bob =
        TweenLocalPosition(arrow.GetTransform(), coordinate, to, BobSeconds).Looped(Tween::Endless, LoopMode::Yoyo);
    bob.Pause();
    return bob;
}

void ShowArrow(SceneObject& container, const Tween& bob, bool isShown) {
    // OnLateFrame asks for the same state frame after frame; without this check the bob would be
    // put back to its start each time and never move.
    if (container.IsActiveSelf() == isShown) {
        return;
    }
    container.SetActive(isShown);
    if (isShown) {
        bob.Seek(0);
        bob.Resume();
    } else {
        bob.Pause();
    }
}

}  // namespace

void AidArrow::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_playerArrow", _playerArrow);
    field("_playerArrowContainer", _playerArrowContainer);
    field("_playerArrowPivot", _playerArrowPivot);
    field("_tileArrow", _tileArrow);
    field("_tileArrowContainer", _tileArrowContainer);
}

void AidArrow::OnCreate() {
    GameUI::Instance().InCinematicModeChanged().Subscribe(
        this, [this] { Owner().SetActive(!GameUI::Instance().InCinematicMode()); });
}

void AidArrow::OnStart() {
    ShowArrows(false, false);
    // Read before any target moves the container: the height at which it was placed in the scene
    // is the base for all later heights.
    _basePositionY = _tileArrowContainer->GetTransform().Position().y;
    _playerArrowTween = PausedBob(*_playerArrow, Coordinate::Z, -BobDistance);
    _tileArrowTween = PausedBob(*_tileArrow, Coordinate::Y, BobDistance);
}

// Setting the same target again keeps the extra height, while another one resets it, so
// SetYOffsetPosition must come after this call.
void AidArrow::SetCurrentTarget(const Ref<Transform>& target) {
    if (target == _currentTarget) {
        return;
    }
    _currentTarget = target;
    _yOffsetPosition = 0;
    if (!target) {
        ShowArrows(false, false);
    }
}

void AidArrow::SetTargetTileArrow(const Ref<Transform>& target) {
    // Without a current target OnLateFrame returns early and leaves the arrow where it is put
    // below.
    SetCurrentTarget(nullptr);
    ShowArrows(false, target.IsAlive());
    // Activates the object even if cinematic mode has switched it off. With no target it goes off
    // as a whole, and SetCurrentTarget does not bring it back.
    Owner().SetActive(target.IsAlive());
    if (target) {
        _tileArrowContainer->GetTransform().SetPosition(target->Position() + Vectors::Up * _basePositionY);
    }
}

void AidArrow::OnLateFrame() {
    if (_currentTarget.IsDestroyed()) {
        SetCurrentTarget(nullptr);
    }
    if (!_currentTarget || GameUI::Instance().InCinematicMode()) {
        return;
    }
    const Vector3 player = Game::Instance().Player()->ControlledCharacter()->GetTransform().Position();
    const Vector3 target = _currentTarget->Position();
    // Height is left out and squares are compared: a target 3 across and 6 along gives 45, under
    // 49, so it is near even if it lies high above.
    const bool isFar = Vector3Utils::SqrDistanceXZ(player, target) > NearDistance * NearDistance;
    ShowArrows(isFar, !isFar);

    if (isFar) {
        // Far means more than 7 apart on the ground, so the vector normalized here is never zero.
        const Vector3 direction = Normalized(Horizontal(target - player));
        _playerArrowContainer->GetTransform().SetPositionAndRotation(
            player + direction * _playerArrowPivot + Vectors::Up * PlayerArrowHeight, LookRotation(-direction));
    } else {
        // The target's own height is not used: a base of 2 and an offset of 1 put the arrow at 3.
        // SetTargetTileArrow, by contrast, adds the base to the target's height.
        _tileArrowContainer->GetTransform().SetPosition({target.x, _basePositionY + _yOffsetPosition, target.z});
    }
}

void AidArrow::ShowArrows(bool besidePlayer, bool aboveTarget) {
    ShowArrow(*_playerArrowContainer, _playerArrowTween, besidePlayer);
    ShowArrow(*_tileArrowContainer, _tileArrowTween, aboveTarget);
}

}  // namespace switchback
