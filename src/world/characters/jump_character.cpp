/*
 * Turns plain walking into jumps by stepping in as the navigator's custom handler. OnMove receives
 * the motion, looks for a ledge first and for a cliff only when there is none, and returns the
 * motion to use, which is zero once a jump has been started. A hop moves the transform itself with
 * the navigator disabled, while a leap leaves the navigator running and feeds it a velocity. Both
 * set IgnoreMotion for their duration, which makes OnMove pass motion through, and both must hand
 * gravity and motion back at the end.
 */
#include "world/characters/jump_character.h"

#include "engine/animator/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "navigation/animation/character_animator_hash.h"
#include "navigation/ground/ground_behaviour.h"
#include "world/characters/buoyant_character.h"
#include "world/characters/game_character_movement.h"
#include "world/terrain/buoyancy_area.h"

namespace switchback {
namespace {

/// Probes start this far clear of the height that they test.
constexpr float Clearance = 0.1f;

// Cosines.
constexpr float WalkingForward = 0.8f;
// A cosine of 0.9 allows about 26 degrees of slant, and 0.8 about 37.
constexpr float FacingLedge = 0.9f;
constexpr float FacingCliff = 0.8f;
constexpr float FlatTopNormalY = 0.9f;
constexpr float WallNormalY = 0.5f;

constexpr double PushSecondsBeforeHop = 0.1;
constexpr float JumpSeconds = 0.5f;
constexpr float HopHeight = 0.75f;

/// The search for the cliff's face runs from ahead of the body to a little behind it.
constexpr float CliffSearchOverreach = 1.5f;
constexpr float ClearDropDepth = 1.0f;
constexpr float LeastLeapSpeed = 3.0f;
constexpr float LeapImpulse = 6.0f;
/// A leap is weightless until it has less than this left.
constexpr float LeapSecondsWithGravity = 0.4f;

constexpr float UpwardOrientation = 1.0f;
constexpr float DownwardOrientation = 0.0f;

// All rays share this mask and skip triggers, so they agree on what counts as ground.
std::optional<RayHit> ProbeGround(Vector3 origin, Vector3 direction, float length) {
    return Physics::CastRay(origin, direction, length, IGroundBehaviour::Mask(), Triggers::Ignore);
}

}  // namespace

void JumpCharacter::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_jumpUpDetectionDistance", _jumpUpDetectionDistance);
    field("_jumpUpMaxHeight", _jumpUpMaxHeight);
    field("_jumpDownDetectionDistance", _jumpDownDetectionDistance);
    field("_jumpDownCliffPlaneDetectionDistance", _jumpDownCliffPlaneDetectionDistance);
    field("_jumpDownMinDepth", _jumpDownMinDepth);
}

Vector3 JumpCharacter::OnMove(Vector3 actualMotion) {
    if (!IsWalkingForward(actualMotion)) {
        return actualMotion;
    }
    if (const std::optional<Vector3> ledgeTop = FindLedgeTop()) {
        return ApproachLedge(*ledgeTop, actualMotion);
    }
    _jumpUpRecognizedTime.reset();
    const std::optional<Vector3> cliffFace = FindCliffFace();
    return cliffFace ? ApproachCliff(*cliffFace, actualMotion) : actualMotion;
}

void JumpCharacter::JumpDown(Vector3 velocity) {
    // A velocity of length 1.5 is stretched to 3 in the same direction, while one of length 5
    // stays as it is.
    StartRoutine(Leap(Length(velocity) < LeastLeapSpeed ? Normalized(velocity) * LeastLeapSpeed : velocity));
}

void JumpCharacter::OnCreate() {
    _navigator = Owner().Find<CharacterNavigator>();
    _gameCharacterMovement = Owner().Find<GameCharacterMovement>();
}

void JumpCharacter::OnEnable() {
    // The handler is set only while the component is enabled, so disabling it stops new jumps from
    // being recognized.
    _navigator->SetCustomHandler(this);
}

void JumpCharacter::OnFrame() {
    // OnMove returns early for a body that stands still and leaves the time set. Without this
    // reset, an old touch would count towards the next push.
    if (!_navigator->IsMoving()) {
        _jumpUpRecognizedTime.reset();
    }
}

void JumpCharacter::OnDisable() {
    // The navigator may already be gone when this runs.
    if (_navigator) {
        _navigator->SetCustomHandler({});
    }
}

bool JumpCharacter::IsWalkingForward(Vector3 motion) const {
    // Swimming counts like standing on the ground, so that a swimmer can hop out onto a bank.
    return (_navigator->IsGrounded() || _gameCharacterMovement->GetBuoyantCharacter().IsSwimming()) &&
           _navigator->IsMoving() && !_navigator->IgnoreMotion() &&
           Dot(GetTransform().Forward(), Normalized(Horizontal(motion))) >= WalkingForward;
}

std::optional<Vector3> JumpCharacter::FindLedgeTop() const {
    // With the default fields and a step offset of 0.3, the ray starts 1.6 above the feet, is 1.2
    // long and so ends 0.4 above them.
    const Vector3 ahead = GetTransform().Position() + GetTransform().Forward() * _jumpUpDetectionDistance;
    // It stops short of the heights that are simply stepped onto.
    const auto top = ProbeGround(ahead + Vectors::Up * (_jumpUpMaxHeight + Clearance), Vectors::Down,
                                 _jumpUpMaxHeight - _navigator->StepOffset());
    return top && top->normal.y > FlatTopNormalY ? std::optional(top->point) : std::nullopt;
}

bool JumpCharacter::FacesWallBelow(Vector3 ledgeTop) const {
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    // For a ledge 1.0 above the feet the ray runs at 0.5. It has to meet a steep face that the
    // body looks at nearly squarely, so a ramp or a slanted approach does not lead to a hop.
    const Vector3 halfWayUp(position.x, (position.y + ledgeTop.y) * 0.5f, position.z);
    const auto wall = ProbeGround(halfWayUp, forward, _jumpUpDetectionDistance);
    return wall && std::abs(wall->normal.y) < WallNormalY &&
           -Dot(forward, Normalized(Horizontal(wall->normal))) > FacingLedge;
}

Vector3 JumpCharacter::ApproachLedge(Vector3 ledgeTop, Vector3 motion) {
    if (!FacesWallBelow(ledgeTop)) {
        _jumpUpRecognizedTime.reset();
    } else if (!_jumpUpRecognizedTime) {
        // The first frame at the wall only notes the time. Until more than 0.1 seconds have passed
        // the motion goes on unchanged, so brushing past a ledge does not trigger a hop.
        _jumpUpRecognizedTime = Time::Now();
    } else if (Time::Now() - *_jumpUpRecognizedTime > PushSecondsBeforeHop) {
        StartRoutine(HopTo(ledgeTop));
        return Vectors::Zero;
    }
    return motion;
}

std::optional<Vector3> JumpCharacter::FindCliffFace() const {
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    // By default the ray goes down from 0.1 above the feet to 1.0 below them. A hit means that the
    // ground goes on or drops only a little, so there is no cliff.
    if (ProbeGround(position + Vectors::Up * Clearance + forward * _jumpDownDetectionDistance, Vectors::Down,
                    _jumpDownMinDepth + Clearance)) {
        return std::nullopt;
    }
    // This ray looks back from beyond the edge, just below foot level. By default it starts 1.0
    // ahead and is 1.5 long, so it ends 0.5 behind the body.
    const auto face = ProbeGround(position + Vectors::Down * Clearance + forward * _jumpDownCliffPlaneDetectionDistance,
                                  -forward, CliffSearchOverreach * _jumpDownCliffPlaneDetectionDistance);
    return face ? std::optional(Normalized(Horizontal(face->normal))) : std::nullopt;
}

bool JumpCharacter::IsClearToLeap() const {
    const float radius = _navigator->Radius();
    // The sphere is as wide as the body and starts wholly in front of it, so a gap that is too
    // narrow for the body is not taken for a clear drop.
    const Vector3 center = GetTransform().Position() + Vectors::Up * (radius + Clearance) +
                           GetTransform().Forward() * (radius + _jumpDownDetectionDistance);
    return !CurrentWater() && !Physics::CastSphere(center, radius, Vectors::Down, ClearDropDepth - radius + Clearance,
                                                   IGroundBehaviour::Mask(), Triggers::Ignore);
}

Vector3 JumpCharacter::ApproachCliff(Vector3 faceNormal, Vector3 motion) {
    if (Dot(GetTransform().Forward(), faceNormal) <= FacingCliff) {
        // Only the part of the motion along the edge is left. With a face normal of (1, 0, 0), a
        // motion of (0.1, 0, 0.1) becomes (0, 0, 0.1).
        return ProjectOnPlane(motion, faceNormal);
    }
    if (!IsClearToLeap()) {
        return motion;
    }
    // The motion covers one frame and the leap wants a speed, so 0.1 in 0.02 seconds becomes 5. A
    // delta of zero must not be divided by.
    JumpDown(Time::Delta() > 0.0f ? Horizontal(motion) / Time::Delta() : Horizontal(motion));
    return Vectors::Zero;
}

Ref<BuoyancyArea> JumpCharacter::CurrentWater() const {
    const Ref<BuoyancyArea>& area = _gameCharacterMovement->GetBuoyantCharacter().CurrentBuoyancyArea();
    // Other types of buoyancy area count as no water, so they neither splash at a hop nor prevent
    // a leap.
    return area && area->Buoyancy() == BuoyancyArea::BuoyancyType::Swim ? area : nullptr;
}

void JumpCharacter::PlayJump(float orientation) const {
    const Ref<Animator> animator = _gameCharacterMovement->GetAnimator();
    animator->SetFloat(CharacterAnimatorHash::JumpOrientation, orientation);
    animator->SetTrigger(CharacterAnimatorHash::Jump);
}

Routine JumpCharacter::HopTo(Vector3 ledgeTop) {
    const Vector3 start = GetTransform().Position();
    if (const Ref<BuoyancyArea> water = CurrentWater()) {
        water->Splash(start, BuoyancyArea::BodySplashScale);
    }
    PlayJump(UpwardOrientation);
    _navigator->SetIgnoreMotion(true);
    _navigator->SetUseGravity(false);
    // The routine sets the position itself from here on, so the navigator must not move the body
    // as well.
    _navigator->SetEnabled(false);

    for (float timeLeft = JumpSeconds; timeLeft > 0.0f;) {
        const float progress = 1.0f - timeLeft / JumpSeconds;
        // The parabola is 0 at both ends and reaches HopHeight halfway: 4 * 0.75 * 0.5 * 0.5 =
        // 0.75.
        const float arc = 4.0f * HopHeight * progress * (1.0f - progress);
        GetTransform().SetPosition(Lerp(start, ledgeTop, progress) + Vectors::Up * arc);
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }

    _navigator->SetUseGravity(true);
    _navigator->SetEnabled(true);
    _navigator->SetIgnoreMotion(false);
}

Routine JumpCharacter::Leap(Vector3 velocity) {
    PlayJump(DownwardOrientation);
    _navigator->SetUseGravity(false);
    _navigator->SetIgnoreMotion(true);
    // The modifier scales only this impulse. Hops do not use it, since their height and time are
    // fixed.
    _navigator->AddImpulse(Vectors::Up * (LeapImpulse * _jumpModifier));

    float timeLeft = JumpSeconds;
    // The body leaves from the ground, so one frame passes before IsGrounded may end the leap.
    do {
        _navigator->SetVelocity(velocity);
        // Gravity returns after roughly the first 0.1 of the 0.5 seconds.
        if (timeLeft < LeapSecondsWithGravity) {
            _navigator->SetUseGravity(true);
        }
        timeLeft -= Time::Delta();
        co_await NextFrame();
    } while (timeLeft > 0.0f && !_navigator->IsGrounded());

    // Also after a landing so early that gravity has not come back yet.
    _navigator->SetUseGravity(true);
    _navigator->SetIgnoreMotion(false);
}

}  // namespace switchback
