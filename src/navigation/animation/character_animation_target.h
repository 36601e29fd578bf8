#pragma once

namespace switchback {

/// What `CharacterAnimation` reads of the character that it animates.
class ICharacterAnimationTarget {
public:
    virtual ~ICharacterAnimationTarget() = default;

    virtual float MoveSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsTurning() const = 0;
    virtual bool IsFalling() const = 0;
    virtual bool UsesGroundSlope() const = 0;
    /// From -1 downhill to 1 uphill.
    virtual float GroundSlope() const = 0;
};

}  // namespace switchback
