#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "world/terrain/buoyant_object.h"

namespace switchback {

class GameCharacterMovement;

/// Floats a body at its swim line in water, and lifts it in streams.
class BuoyantCharacter : public BuoyantObject {
public:
    void Fields(FieldVisitor& field) override;

    bool IsTouchingArea() const { return _isTouchingArea; }
    bool IsSwimming() const;

    /// A body that cannot swim drowns below its swim line.
    bool CanSwim() const { return _canSwim; }
    void SetCanSwim(bool canSwim) { _canSwim = canSwim; }
    /// The body's speed multiplier in water and in streams.
    float SwimSpeedMultiplier() const { return _swimSpeedMultiplier; }
    void SetSwimSpeedMultiplier(float multiplier) { _swimSpeedMultiplier = multiplier; }
    /// Added while it swims.
    const std::optional<Vector3>& SwimVelocity() const { return _swimVelocity; }
    void SetSwimVelocity(std::optional<Vector3> velocity) { _swimVelocity = velocity; }

    /// Does nothing while it is already drowning.
    void DieAndTryRespawn();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

    void OnBuoyancyAreaEnter(BuoyancyArea& area) override;
    void OnBuoyancyAreaExit(BuoyancyArea& area) override;

private:
    void StayAbove(const BuoyancyArea& area);
    void StayBelow(const BuoyancyArea& area, float swimLine);
    void Rise(const BuoyancyArea& area, float swimLine);
    void SetSwimming(bool isSwimming);
    Routine Drown();

    float _depth = 1.0f;  ///< Of the swim line, where the feet float, below the surface.

    Ref<GameCharacterMovement> _gameCharacterMovement;
    RoutineHandle _dyingRoutineHandle;
    std::optional<float> _buoyantUpwardSpeed;  ///< Only below the swim line.
    bool _isTouchingArea = false;
    bool _canSwim = true;
    float _swimSpeedMultiplier = 1.0f;
    std::optional<Vector3> _swimVelocity;
};

}  // namespace switchback
