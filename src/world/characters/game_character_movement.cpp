/*
 * Sorts each collision of the body's mover into a landing, a push or a rebound. OnStart lists the
 * body by its collider in a table kept per engine, and TryPush uses that table to tell another
 * body from a wall. A push changes the other body's motion, while a rebound is an impulse on this
 * body's own navigator.
 */
#include "world/characters/game_character_movement.h"

#include "engine/scene/time.h"
#include "navigation/animation/character_animation.h"
#include "navigation/ground/footstep_source_sfx.h"
#include "navigation/ground/ground_behaviour_detector.h"
#include "world/characters/buoyant_character.h"
#include "world/characters/jump_character.h"

namespace switchback {
namespace {

// What a contact is, by the height of its normal.
constexpr float GroundNormalY = 0.75f;
constexpr float BounceNormalY = 0.5f;
constexpr float PushOffNormalY = 0.3f;

constexpr float HardLandingSpeedSquared = 60.0f;
/// Even a glancing touch passes this share of the step on.
constexpr float LeastPushShare = 0.1f;
constexpr float Bounciness = 0.8f;
constexpr float LeastPushOffSpeed = 2.0f;

GameCharacterMovement::ColliderTable& Bodies() {
    return PerEngine<GameCharacterMovement::ColliderTable>();
}

}  // namespace

const GameCharacterMovement::ColliderTable& GameCharacterMovement::ColliderToCharacters() {
    return Bodies();
}

BuoyantCharacter& GameCharacterMovement::GetBuoyantCharacter() const {
    return *_buoyantCharacter.Get(Owner());
}

JumpCharacter& GameCharacterMovement::GetJumpCharacter() const {
    return *_jumpCharacter.Get(Owner());
}

void GameCharacterMovement::OnStart() {
    CharacterMover& mover = *GetNavigator().Mover();
    _listedCollider = mover.GetCollider();
    Bodies()[_listedCollider] = this;
    mover.Collided().Subscribe(this, &GameCharacterMovement::OnCollided);
}

void GameCharacterMovement::OnDestroy() {
    // The key is the collider stored in OnStart, so the mover is not needed any more here.
    Bodies().erase(_listedCollider);
}

void GameCharacterMovement::OnCollided(const CharacterCollision& collision) {
    if (collision.normal.y > GroundNormalY) {
        OnGroundContact();
        return;
    }
    // Pushing is tried at every contact that is not ground. A rebound is given once per frame, or
    // the impulses of several contacts in one frame would add up.
    if (TryPush(collision) || _latestImpulseFrame == Time::FrameCount()) {
        return;
    }
    if (const std::optional<Vector3> impulse = Rebound(collision)) {
        GetNavigator().AddImpulse(*impulse);
        _latestImpulseFrame = Time::FrameCount();
    }
}

void GameCharacterMovement::OnGroundContact() {
    CharacterNavigator& navigator = GetNavigator();
    if (navigator.IsGrounded()) {
        navigator.ResetImpulse();
    } else if (LengthSquared(navigator.ActualVelocity()) > HardLandingSpeedSquared) {
        // A body that keeps moving gets the landing sound but no recovery animation.
        if (!navigator.IsMoving()) {
            GetCharacterAnimation()->PlayFallRecover();
        }
        GetFootstepSourceSFX().PlayLandSFX();
    }
}

bool GameCharacterMovement::TryPush(const CharacterCollision& collision) {
    // A body that may not be pushed counts as not found, so this one can rebound from it as from a
    // wall.
    const auto found = Bodies().find(collision.collider);
    if (found == Bodies().end() || !found->second->CanBePushed()) {
        return false;
    }
    // Running in head on gives a share of 1, and at 60 degrees from the normal it is 0.5. The
    // normal points back at this body, hence the minus signs.
    const float share = std::max(-Dot(collision.normal, Normalized(GetNavigator().Motion())), LeastPushShare);
    Navigator& pushed = found->second->GetNavigator();
    pushed.SetMotion(pushed.Motion() - collision.normal * (share * Length(collision.velocity)));
    return true;
}

std::optional<Vector3> GameCharacterMovement::Rebound(const CharacterCollision& collision) const {
    const CharacterNavigator& navigator = GetNavigator();
    const Vector3& normal = collision.normal;
    if (!navigator.IsGrounded()) {
        // Gravity is off at the start of a leap, so the body does not bounce off anything then.
        if (normal.y < BounceNormalY && !GetBuoyantCharacter().IsTouchingArea() && navigator.UseGravity()) {
            // Head on at speed 5 the impulse is 1 * 0.8 * 5 = 4 along the normal.
            return normal * (-Dot(Normalized(collision.velocity), normal) * Bounciness * navigator.ActualSpeed());
        }
    } else if (normal.y < PushOffNormalY && !GetGroundBehaviourDetector().CurrentGroundHit()) {
        // It stands on something that is not meant to be stood on, and is helped off it.
        return normal * std::max(navigator.ActualSpeed(), LeastPushOffSpeed);
    }
    return std::nullopt;
}

}  // namespace switchback
