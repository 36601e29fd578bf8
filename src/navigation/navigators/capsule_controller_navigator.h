/*
 * Lets the base navigator drive a CapsuleController by forwarding its queries, settings and moves
 * to that component. The radius accessors count the skin as part of the body, and ground
 * constraint calls are accepted without effect.
 */
#pragma once

#include "engine/physics/capsule_controller.h"
#include "navigation/navigators/character_navigator.h"

namespace switchback {

/// Steers the `CapsuleController` on its object, which it shapes to suit its size. It has no ground constraint.
class CapsuleControllerNavigator : public CharacterNavigator {
public:
    const Ref<CapsuleController>& Controller() const { return _controller; }
    void SetController(Ref<CapsuleController> controller) { _controller = std::move(controller); }

    // Without a controller it counts as grounded, so Fall in the base class builds up no speed.
    bool IsGrounded() const override { return _hasNoCharacterComponent || !_controller || _controller->IsGrounded(); }

    bool HasNoCharacterComponent() const override { return _hasNoCharacterComponent; }
    // MoveBody asks this before ApplyMove, which uses the controller unchecked.
    bool CharacterComponentEnabled() const override { return _controller && _controller->Enabled(); }
    Ref<Collider> GetCollider() const override { return _controller; }
    float ColliderRadius() const override { return _controller->Radius() + _controller->SkinWidth(); }
    // The inverse of ColliderRadius: with a skin of 0.05, 0.5 is stored as 0.45 and read back as
    // 0.5.
    void SetColliderRadius(float radius) override { _controller->SetRadius(radius - _controller->SkinWidth()); }
    float StepOffset() const override { return _controller->StepOffset(); }
    void SetStepOffset(float height) override { _controller->SetStepOffset(height); }
    bool DetectCollisions() const override { return _controller->DetectCollisions(); }
    void SetDetectCollisions(bool detects) override { _controller->SetDetectCollisions(detects); }
    bool ConstrainToGround() const override { return false; }
    void SetConstrainToGround(bool /*constrains*/) override {}
    void PauseGroundConstraint(float /*unconstrainedTime*/) override {}
    void ApplyMove(const Vector3& motion) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Set when creation finds no controller, and again on destruction.
    bool _hasNoCharacterComponent = false;
    Ref<CapsuleController> _controller;
};

}  // namespace switchback
