#pragma once

#include "engine/math/quaternion.h"
#include "foundation/interaction/simple_interactor.h"
#include "foundation/scene/companions.h"

namespace switchback {

class ActionRange;
class Animator;
class AudioSourcePlus;
class CarryCharacter;
class CharacterAnimation;
class CharacterFX;
class CharacterHeadTracker;
class FootstepSourceSFX;
class GroundBehaviourDetector;
class Navigator;

/// The body of anybody who walks about. It uses the interactables that it stands in, owns the speeds that its
/// navigator is given, and knows its companion components.
class GameCharacter : public SimpleInteractor {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<ActionRange>& GetActionRange() const { return _actionRange; }
    const Ref<AudioSourcePlus>& GetAudioSourcePlus() const { return _audioSourcePlus; }
    /// What the camera follows while the player controls this body.
    const Ref<Transform>& CameraTrackingTransform() const { return _cameraTrackingTransform; }
    /// Where collected items fly to.
    virtual Ref<Transform> CollectTransform() const { return _inventoryCollectTransform; }

    // On the body's own object, and attached when missing.
    virtual Navigator& GetNavigator() const = 0;
    CarryCharacter& GetCarryCharacter() const;
    GroundBehaviourDetector& GetGroundBehaviourDetector() const;
    CharacterHeadTracker& GetCharacterHeadTracker() const;
    FootstepSourceSFX& GetFootstepSourceSFX() const;

    // Among the children; empty for a body without a model.
    const Ref<CharacterAnimation>& GetCharacterAnimation() const;
    Ref<Animator> GetAnimator() const;
    const Ref<CharacterFX>& FX() const;

    /// Starts as the navigator's own. The navigator slows down to speed times multiplier at once, and eases up to it.
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed);
    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float multiplier);

    /// Degrees per second. Starts as the navigator's own.
    float TurnSpeed() const { return _turnSpeed; }
    void SetTurnSpeed(float speed);
    float TurnSpeedMultiplier() const { return _turnSpeedMultiplier; }
    void SetTurnSpeedMultiplier(float multiplier);

    /// What the body keeps facing, whichever way it walks.
    const Ref<Transform>& StrafingTarget() const { return _strafingTarget; }
    void SetStrafingTarget(Ref<Transform> target) { _strafingTarget = std::move(target); }
    bool HasStrafingTarget() const { return _strafingTarget.IsAlive(); }

    /// Fades out, warps, and fades in again.
    RoutineHandle WarpToWithFade(Vector3 targetPosition, Quaternion targetRotation, bool samplePosition);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    float WantedMoveSpeed() const { return _moveSpeed * _moveSpeedMultiplier; }
    void SlowNavigatorAtOnce();
    void Strafe(Animator& animator);
    Routine FadeAndWarp(Vector3 position, Quaternion rotation, bool samplePosition);

    Ref<ActionRange> _actionRange;
    Ref<Transform> _cameraTrackingTransform;
    Ref<Transform> _inventoryCollectTransform;
    Ref<AudioSourcePlus> _audioSourcePlus;

    GetOrAdd<CarryCharacter> _carryCharacter;
    GetOrAdd<GroundBehaviourDetector> _groundBehaviourDetector;
    GetOrAdd<CharacterHeadTracker> _characterHeadTracker;
    GetOrAdd<FootstepSourceSFX> _footstepSourceSFX;
    GetInChildren<CharacterAnimation> _characterAnimation;
    GetInChildren<CharacterFX> _fx;

    float _moveSpeed = 0.0f;
    float _moveSpeedMultiplier = 1.0f;
    float _smoothVelocityMoveSpeed = 0.0f;
    float _turnSpeed = 0.0f;
    float _turnSpeedMultiplier = 1.0f;
    Ref<Transform> _strafingTarget;
};

/// A body that is steered by one kind of navigator.
template <class TNavigator>
class GameCharacterWith : public GameCharacter {
public:
    TNavigator& GetNavigator() const final { return *_navigator.Get(Owner()); }

private:
    GetOrAdd<TNavigator> _navigator;
};

}  // namespace switchback
