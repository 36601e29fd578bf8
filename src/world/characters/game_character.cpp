/*
 * Gives access to the parts of a character and steers its navigator. The setters keep base speeds
 * and multipliers; a lower move speed reaches the navigator at once, while OnFrame eases it up to
 * a higher one. OnLateFrame turns the body towards a strafing target and tells the animator which
 * way it steps. A warp runs as a routine that moves the body while it is faded out.
 */
#include "world/characters/game_character.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "foundation/sound/audio_source_plus.h"
#include "navigation/animation/character_animation.h"
#include "navigation/ground/footstep_source_sfx.h"
#include "navigation/ground/ground_behaviour_detector.h"
#include "navigation/navigators/navigator.h"
#include "presentation/effects/character_fx.h"
#include "world/characters/action_range.h"
#include "world/characters/carry_character.h"
#include "world/characters/character_head_tracker.h"

namespace switchback {
namespace {

constexpr float SpeedUpSmoothTime = 0.2f;

constexpr int StrafingLayer = 1;
constexpr int StrafingX = NameHash("StrafingX");
constexpr int StrafingZ = NameHash("StrafingZ");

// While the body is invisible its animator races ahead, so that it comes back in a settled pose.
constexpr float SettlingAnimatorSpeed = 100.0f;
constexpr float SettlingSeconds = 0.25f;

}  // namespace

void GameCharacter::Fields(FieldVisitor& field) {
    SimpleInteractor::Fields(field);
    field("_actionRange", _actionRange);
    field("_cameraTrackingTransform", _cameraTrackingTransform);
    field("_inventoryCollectTransform", _inventoryCollectTransform);
    field("_audioSourcePlus", _audioSourcePlus);
}

CarryCharacter& GameCharacter::GetCarryCharacter() const {
    return *_carryCharacter.Get(Owner());
}

GroundBehaviourDetector& GameCharacter::GetGroundBehaviourDetector() const {
    return *_groundBehaviourDetector.Get(Owner());
}

CharacterHeadTracker& GameCharacter::GetCharacterHeadTracker() const {
    return *_characterHeadTracker.Get(Owner());
}

FootstepSourceSFX& GameCharacter::GetFootstepSourceSFX() const {
    return *_footstepSourceSFX.Get(Owner());
}

const Ref<CharacterAnimation>& GameCharacter::GetCharacterAnimation() const {
    return _characterAnimation.Get(Owner());
}

Ref<Animator> GameCharacter::GetAnimator() const {
    const Ref<CharacterAnimation>& animation = GetCharacterAnimation();
    return animation ? animation->GetAnimator() : nullptr;
}

const Ref<CharacterFX>& GameCharacter::FX() const {
    return _fx.Get(Owner());
}

void GameCharacter::SetMoveSpeed(float speed) {
    _moveSpeed = speed;
    SlowNavigatorAtOnce();
}

void GameCharacter::SetMoveSpeedMultiplier(float multiplier) {
    // A negative multiplier counts as 0, so it stops the body rather than reversing it.
    _moveSpeedMultiplier = std::max(0.0f, multiplier);
    SlowNavigatorAtOnce();
}

void GameCharacter::SetTurnSpeed(float speed) {
    _turnSpeed = speed;
    GetNavigator().SetTurnSpeed(_turnSpeed * _turnSpeedMultiplier);
}

void GameCharacter::SetTurnSpeedMultiplier(float multiplier) {
    _turnSpeedMultiplier = std::max(0.0f, multiplier);
    // Goes through the unscaled base, so multipliers do not pile up: a base of 90 with 0.5 gives
    // 45, and setting 0.5 again still gives 45.
    SetTurnSpeed(_turnSpeed);
}

RoutineHandle GameCharacter::WarpToWithFade(Vector3 targetPosition, Quaternion targetRotation, bool samplePosition) {
    return StartRoutine(FadeAndWarp(targetPosition, targetRotation, samplePosition));
}

void GameCharacter::OnCreate() {
    // The navigator's own settings become the base speeds that the multipliers scale.
    SetMoveSpeed(GetNavigator().MoveSpeed());
    SetTurnSpeed(GetNavigator().TurnSpeed());
}

void GameCharacter::OnFrame() {
    if (Time::Delta() > 0.0f) {
        Navigator& navigator = GetNavigator();
        navigator.SetMoveSpeed(SmoothDamp(navigator.MoveSpeed(), WantedMoveSpeed(), _smoothVelocityMoveSpeed,
                                          SpeedUpSmoothTime, Infinity, Time::Delta()));
    }
}

void GameCharacter::OnLateFrame() {
    if (const Ref<Animator> animator = GetAnimator()) {
        // Written every frame, so that the layer also fades from the pose once the strafing target
        // is gone.
        animator->SetLayerWeight(StrafingLayer, HasStrafingTarget() ? 1.0f : 0.0f);
        if (HasStrafingTarget()) {
            Strafe(*animator);
        }
    }
}

// Dropping from 4 to a wanted 2 happens here in one go; rising from 2 to 4 is left to OnFrame. The
// smoothing velocity is cleared too, or a speed-up that was under way would carry on from the
// lower speed.
void GameCharacter::SlowNavigatorAtOnce() {
    if (GetNavigator().MoveSpeed() > WantedMoveSpeed()) {
        _smoothVelocityMoveSpeed = 0.0f;
        GetNavigator().SetMoveSpeed(WantedMoveSpeed());
    }
}

void GameCharacter::Strafe(Animator& animator) {
    const Vector3 toTarget = _strafingTarget->Position() - GetNavigator().Position();
    // A target straight above or below gives no horizontal direction to face, so the body keeps
    // its rotation.
    if (!Approximately(Horizontal(toTarget), Vectors::Zero)) {
        GetTransform().SetRotation(LookRotation(Horizontal(toTarget)));
    }
    // Expresses the motion relative to the target. With forward along +z and the target along +x,
    // moving along +x gives z = 1, a step towards it, and moving along +z gives x = -1, a
    // sidestep.
    const Vector3 stride =
        Inverse(RotationBetween(Vectors::Forward, toTarget)) * Normalized(GetNavigator().ActualMotion());
    animator.SetFloat(StrafingX, stride.x);
    animator.SetFloat(StrafingZ, stride.z);
}

Routine GameCharacter::FadeAndWarp(Vector3 position, Quaternion rotation, bool samplePosition) {
    co_await FX()->FadeVisible(false);
    GetAnimator()->SetSpeed(SettlingAnimatorSpeed);
    co_await Seconds(SettlingSeconds);
    GetAnimator()->SetSpeed(1.0f);
    GetNavigator().WarpTo(position, rotation, samplePosition);
    co_await FX()->FadeVisible(true);
}

}  // namespace switchback
