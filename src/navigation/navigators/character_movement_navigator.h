/*
 * Lets the base navigator drive a CharacterMover by forwarding its queries, settings and moves to
 * that component. Ground constraint calls reach the mover, so an upward impulse can suspend its
 * hold on the ground. The mover is found on creation or given through SetMover.
 */
#pragma once

#include "engine/physics/character_mover.h"
#include "navigation/navigators/character_navigator.h"

namespace switchback {

/// Steers the `CharacterMover` on its object, which it shapes to suit its size. The player's body uses it.
class CharacterMovementNavigator : public CharacterNavigator {
public:
    const Ref<CharacterMover>& Mover() const { return _mover; }
    void SetMover(Ref<CharacterMover> mover) { _mover = std::move(mover); }

    // Without a mover it counts as grounded, so Fall in the base class builds up no speed.
    bool IsGrounded() const override { return _hasNoCharacterComponent || !_mover || _mover->IsGrounded(); }

    bool HasNoCharacterComponent() const override { return _hasNoCharacterComponent; }
    // MoveBody asks this before ApplyMove, which uses the mover unchecked.
    bool CharacterComponentEnabled() const override { return _mover && _mover->Enabled(); }
    // The mover is not a collider itself but holds one, so the address of that one is returned.
    Ref<Collider> GetCollider() const override { return _mover ? &_mover->GetCollider() : nullptr; }
    float ColliderRadius() const override { return _mover->Radius(); }
    void SetColliderRadius(float radius) override { _mover->SetRadius(radius); }
    float StepOffset() const override { return _mover->StepOffset(); }
    void SetStepOffset(float height) override { _mover->SetStepOffset(height); }
    bool DetectCollisions() const override { return _mover->DetectCollisions(); }
    void SetDetectCollisions(bool detects) override { _mover->SetDetectCollisions(detects); }
    bool ConstrainToGround() const override { return _mover->ConstrainToGround(); }
    void SetConstrainToGround(bool constrains) override { _mover->SetConstrainToGround(constrains); }
    void PauseGroundConstraint(float unconstrainedTime) override { _mover->PauseGroundConstraint(unconstrainedTime); }
    void ApplyMove(const Vector3& motion) override { _mover->Move(motion, 1.0f); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Set when creation finds no mover, and again on destruction.
    bool _hasNoCharacterComponent = false;
    Ref<CharacterMover> _mover;
};

}  // namespace switchback
