/*
 * Each late frame compares the body's height with the swim line of its current area and goes on to
 * StayAbove, StayBelow or drowning. The enter and exit hooks keep the touching flag, register the
 * footstep sounds and put the body's settings back. _buoyantUpwardSpeed carries the vertical speed
 * from frame to frame while the body is below the line. The navigator does the moving; this code
 * only feeds it motion, impulses and settings.
 */
#include "world/characters/buoyant_character.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "navigation/animation/character_animation.h"
#include "navigation/animation/character_animator_hash.h"
#include "navigation/ground/footstep_source_sfx.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"
#include "world/terrain/buoyancy_area.h"

namespace switchback {
namespace {

using BuoyancyType = BuoyancyArea::BuoyancyType;

constexpr float SplashingFallSpeed = 2.0f;

// Both sounds are registered at once while a body swims, and these priorities rank them.
constexpr int WadingSoundPriority = 10;
constexpr int SwimmingSoundPriority = 100;

/// A body this little above its swim line is still on it.
constexpr float SwimLineTolerance = 0.01f;

/// A stream throws a body out at its top when it arrives faster than this.
constexpr float ThrowOutSpeed = 3.0f;
constexpr float LiftOffSeconds = 0.1f;

}  // namespace

void BuoyantCharacter::Fields(FieldVisitor& field) {
    BuoyantObject::Fields(field);
    field("_depth", _depth);
}

bool BuoyantCharacter::IsSwimming() const {
    const Ref<CharacterAnimation>& animation = _gameCharacterMovement->GetCharacterAnimation();
    return animation && animation->IsSwimming();
}

void BuoyantCharacter::DieAndTryRespawn() {
    if (!_dyingRoutineHandle.IsRunning()) {
        _dyingRoutineHandle = StartRoutine(Drown());
    }
}

void BuoyantCharacter::OnCreate() {
    _gameCharacterMovement = Owner().Find<GameCharacterMovement>();
}

void BuoyantCharacter::OnLateFrame() {
    if (!_isTouchingArea) {
        // The exit handler reads this speed but leaves it set, so it is dropped here. The next
        // immersion then takes its starting speed from the navigator again.
        _buoyantUpwardSpeed.reset();
        return;
    }
    // While time stands still the navigator takes no steps, and the pushes would pile up.
    if (_dyingRoutineHandle.IsRunning() || Time::Delta() <= 0.0f) {
        return;
    }

    const BuoyancyArea& area = *CurrentBuoyancyArea();
    if (area.Buoyancy() == BuoyancyType::WaterStream) {
        const bool isAirborne = !_gameCharacterMovement->GetNavigator().IsGrounded();
        _gameCharacterMovement->GetAnimator()->SetBool(CharacterAnimatorHash::IsFalling, isAirborne);
    }

    // With the surface at 10 and a depth of 1 the line is at 9. A body at 9.005 still counts as
    // below and one at 9.02 as above, so rounding does not flip a floating body between the
    // branches.
    const float swimLine = area.SurfaceY() - _depth;
    if (GetTransform().Position().y > swimLine + SwimLineTolerance) {
        StayAbove(area);
    } else if (area.Buoyancy() == BuoyancyType::Swim && !_canSwim) {
        DieAndTryRespawn();
    } else {
        StayBelow(area, swimLine);
    }
}

void BuoyantCharacter::OnBuoyancyAreaEnter(BuoyancyArea& area) {
    _isTouchingArea = true;
    CharacterNavigator& navigator = _gameCharacterMovement->GetNavigator();
    // Walking in, or falling at a speed of 2 or less, makes no splash.
    if (!navigator.IsGrounded() && navigator.ActualVelocity().y < -SplashingFallSpeed) {
        area.Splash(navigator.Position(), BuoyancyArea::BodySplashScale);
    }
    navigator.ResetImpulse();
    _gameCharacterMovement->GetFootstepSourceSFX().RegisterFootstepSFX(area.FootstepSFX(), WadingSoundPriority);
}

void BuoyantCharacter::OnBuoyancyAreaExit(BuoyancyArea& area) {
    _isTouchingArea = false;
    GameCharacterMovement& body = *_gameCharacterMovement;
    CharacterNavigator& navigator = body.GetNavigator();
    navigator.SetUseGravity(true);
    SetSwimming(false);
    body.SetMoveSpeedMultiplier(1.0f);
    body.GetFootstepSourceSFX().UnregisterFootstepSFX(area.FootstepSFX());
    if (area.Buoyancy() == BuoyancyType::Swim) {
        body.GetFootstepSourceSFX().UnregisterFootstepSFX(area.SwimstepSFX());
    }

    // A body that leaves through the air keeps the speed it had been given.
    if (navigator.IsGrounded()) {
        // OnLateFrame stops updating this flag once the area is left, so a grounded body has to
        // clear it here.
        if (area.Buoyancy() == BuoyancyType::WaterStream) {
            body.GetAnimator()->SetBool(CharacterAnimatorHash::IsFalling, false);
        }
    } else if (area.Buoyancy() == BuoyancyType::Swim) {
        if (_swimVelocity) {
            navigator.AddImpulse(*_swimVelocity);
        }
    } else if (_buoyantUpwardSpeed) {
        navigator.AddImpulse(Vectors::Up * *_buoyantUpwardSpeed);
    }
}

void BuoyantCharacter::StayAbove(const BuoyancyArea& area) {
    GameCharacterMovement& body = *_gameCharacterMovement;
    // Has to come before SetSwimming(false) below, which clears the state tested here.
    if (IsSwimming()) {
        body.SetMoveSpeedMultiplier(1.0f);
    }
    // A wind stream leaves gravity alone, here and in StayBelow, so there it works together with
    // the lift.
    if (area.Buoyancy() != BuoyancyType::WindStream) {
        body.GetNavigator().SetUseGravity(true);
    }
    if (area.Buoyancy() == BuoyancyType::Swim) {
        SetSwimming(false);
        body.GetFootstepSourceSFX().UnregisterFootstepSFX(area.SwimstepSFX());
    }
    _buoyantUpwardSpeed.reset();
}

void BuoyantCharacter::StayBelow(const BuoyancyArea& area, float swimLine) {
    GameCharacterMovement& body = *_gameCharacterMovement;
    CharacterNavigator& navigator = body.GetNavigator();
    if (area.Buoyancy() != BuoyancyType::WindStream) {
        navigator.SetUseGravity(false);
    }
    if (!IsSwimming()) {
        body.SetMoveSpeedMultiplier(_swimSpeedMultiplier);
    }
    if (area.Buoyancy() == BuoyancyType::Swim) {
        SetSwimming(true);
        body.GetFootstepSourceSFX().RegisterFootstepSFX(area.SwimstepSFX(), SwimmingSoundPriority);
        if (_swimVelocity) {
            navigator.SetVelocity(navigator.Velocity() + *_swimVelocity);
        }
    }
    Rise(area, swimLine);
}

void BuoyantCharacter::Rise(const BuoyancyArea& area, float swimLine) {
    CharacterNavigator& navigator = _gameCharacterMovement->GetNavigator();
    // The first frame below the line takes over part of the fall. At a vertical speed of -6 and a
    // dimming of 0.5 the body starts at -3; a grounded one starts at 0.
    if (!_buoyantUpwardSpeed) {
        const float entrySpeed = navigator.IsGrounded() ? 0.0f : navigator.ActualVelocity().y;
        _buoyantUpwardSpeed = entrySpeed * (1.0f - area.SpeedDimmingOnImmersion());
    }
    float& speed = *_buoyantUpwardSpeed;
    // From -3, with an acceleration of 10 and frames of 0.1 seconds, the speed goes to -2, -1, 0
    // and on up to the maximum, so a diving body sinks a little further before it rises.
    speed = std::min(speed + area.UpwardAcceleration() * Time::Delta(), area.UpwardMaxSpeed());

    const float wayToLine = swimLine - navigator.Position().y;
    const float step = speed * Time::Delta();
    // The step is cut off at the line. At speed 4 and 0.1 seconds it would be 0.4, but a body 0.1
    // below the line moves up only 0.1.
    navigator.SetMotion(navigator.Motion() + Vectors::Up * std::min(step, wayToLine));
    if (step > wayToLine) {
        // In a stream the speed of 4 from such a cut step exceeds 3 and becomes an impulse that
        // carries the body out. In swimming water the body just stops at the line.
        if (area.Buoyancy() != BuoyancyType::Swim && speed > ThrowOutSpeed) {
            navigator.AddImpulse(Vectors::Up * speed);
        }
        // Zero rather than reset: if the body is still below next frame, it accelerates from rest
        // instead of taking an entry speed again.
        speed = 0.0f;
    } else if (area.Buoyancy() == BuoyancyType::WaterStream && step > 0.0f) {
        // Or a body that walked in would stay glued to the stream's bed.
        navigator.PauseGroundConstraint(LiftOffSeconds);
    }
}

// Changes the animation and the ground constraint together, since a swimming body must be free to
// leave the bottom.
void BuoyantCharacter::SetSwimming(bool isSwimming) {
    _gameCharacterMovement->GetCharacterAnimation()->SetIsSwimming(isSwimming);
    _gameCharacterMovement->GetNavigator().SetConstrainToGround(!isSwimming);
}

// The handle counts as running until the respawn is over, and OnLateFrame leaves the body alone
// for that long. Swimming ends only after the respawn.
Routine BuoyantCharacter::Drown() {
    _gameCharacterMovement->GetAnimator()->SetTrigger(CharacterAnimatorHash::Die);
    co_await Game::Instance().Player()->Respawn(/*fadeScreen=*/true);
    SetSwimming(false);
}

}  // namespace switchback
