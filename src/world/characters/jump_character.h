#pragma once

#include <optional>

#include "navigation/navigators/character_navigator.h"

namespace switchback {

class BuoyancyArea;
class GameCharacterMovement;

/// A factor on the strength of a body's jumps.
class IJumpModifier {
public:
    virtual ~IJumpModifier() = default;

    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
};

/// Jumps without a button. Walking straight at a ledge hops onto it and walking straight off a cliff leaps from it,
/// while a body that comes to a cliff at a slant is led along its edge.
class JumpCharacter : public Component, public CharacterNavigator::ICustomHandler, public IJumpModifier {
public:
    void Fields(FieldVisitor& field) override;

    Vector3 OnMove(Vector3 actualMotion) override;

    float Value() const override { return _jumpModifier; }
    void SetValue(float value) override { _jumpModifier = value; }

    /// Leaps off with this horizontal velocity, or a faster one when it is too slow to clear the edge.
    void JumpDown(Vector3 velocity);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool IsWalkingForward(Vector3 motion) const;
    std::optional<Vector3> FindLedgeTop() const;
    bool FacesWallBelow(Vector3 ledgeTop) const;
    Vector3 ApproachLedge(Vector3 ledgeTop, Vector3 motion);

    /// The level normal of the face that drops away just ahead.
    std::optional<Vector3> FindCliffFace() const;
    bool IsClearToLeap() const;
    Vector3 ApproachCliff(Vector3 faceNormal, Vector3 motion);

    /// The still water that the body is in, if any.
    Ref<BuoyancyArea> CurrentWater() const;
    void PlayJump(float orientation) const;
    Routine HopTo(Vector3 ledgeTop);
    Routine Leap(Vector3 velocity);

    float _jumpUpDetectionDistance = 0.75f;
    float _jumpUpMaxHeight = 1.5f;
    float _jumpDownDetectionDistance = 0.25f;
    float _jumpDownCliffPlaneDetectionDistance = 1.0f;
    float _jumpDownMinDepth = 1.0f;  ///< A drop less deep than this is simply walked down.

    Ref<CharacterNavigator> _navigator;
    Ref<GameCharacterMovement> _gameCharacterMovement;
    float _jumpModifier = 1.0f;
    std::optional<double> _jumpUpRecognizedTime;  ///< Since when the body has been pushing at a ledge.
};

}  // namespace switchback
