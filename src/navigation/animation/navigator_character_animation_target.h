#pragma once

#include "engine/scene/component.h"
#include "navigation/animation/character_animation_target.h"

namespace switchback {

class GroundBehaviourDetector;
class Navigator;

/// Tells the animation how the navigator on its object moves, and how the ground under it slopes.
class NavigatorCharacterAnimationTarget : public Component, public ICharacterAnimationTarget {
public:
    /// The sine of 45 degrees, the slope that counts as fully steep.
    static constexpr float SlopeRatio = 0.70710677f;

    void Fields(FieldVisitor& field) override;

    float MoveSpeed() const override;
    bool IsMoving() const override;
    bool IsTurning() const override;
    bool IsFalling() const override;
    bool UsesGroundSlope() const override { return _usesGroundSlope; }
    float GroundSlope() const override;

protected:
    void OnCreate() override;

private:
    bool _usesGroundSlope = true;

    Ref<Navigator> _navigator;
    Ref<GroundBehaviourDetector> _groundBehaviourDetector;
};

}  // namespace switchback
