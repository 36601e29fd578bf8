#pragma once

#include <array>

#include "navigation/navigators/navigator.h"
#include "navigation/service/navigation.h"

namespace switchback {

class NavMeshObstacle;
struct NavAgentType;

/// A navigator that steers its character itself, frame by frame, and adds gravity and impulses. A subclass supplies
/// the character component that moves the body among the colliders.
class CharacterNavigator : public Navigator, public IPathRequester {
public:
    /// Has the last word on each step.
    class ICustomHandler {
    public:
        virtual ~ICustomHandler() = default;
        /// Gives the displacement to apply in place of `actualMotion`, which is never zero.
        virtual Vector3 OnMove(Vector3 actualMotion) = 0;
    };

    /// At this speed and below the character counts as standing.
    static constexpr float CarveSpeedThreshold = 0.001f;

    CharacterNavigator();
    void Fields(FieldVisitor& field) override;

    using Navigator::LookAt;
    using Navigator::MoveTo;
    using Navigator::WarpTo;

    void MoveTo(const Ref<Transform>& target, bool usesPathfinding) override;
    void LookAt(const Ref<Transform>& target, bool autoStop) override;
    /// Takes effect in the next physics step.
    void WarpTo(const Vector3& targetPosition, const Quaternion& targetRotation, bool samplePosition) override;
    void Stop() override;
    void DepenetrateCharacter() override;

    bool IsMoving() const override { return _isUpdatingMove && !HoldPosition(); }
    bool IsTurning() const override { return _isUpdatingMove && _isTurningInternal; }
    /// A warp has been ordered and has yet to happen.
    bool IsWarping() const { return _warpHandle.IsRunning(); }

    Ref<Transform> Target() const override { return _target; }
    Vector3 TargetPosition() const override { return _target ? _target->Position() : Position(); }

    void SetUsesPathfinding(bool usesPathfinding) override;
    float PathLength() const override;
    NavMeshPathStatus PathStatus() const override { return _path.status; }
    Vector3 NextMoveCorner() const override;
    /// Past the last corner it is the target's position.
    Vector3 GetCornerAtIndex(int index) const override;
    /// How many corners are still ahead.
    int PathCornerCount() const { return std::max(_pathCornerCount - _pathCornerIndex, 0); }
    Vector3 GetPredictedPosition(float time) const override;
    void EvaluatePathfinding() override;

    /// The heading, which has a yaw only. The object follows it in the frame step.
    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(const Quaternion& rotation) override { _rotation = FromYaw(ToEuler(rotation).y); }
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freezes) { _freezeRotation = freezes; }

    float ActualSpeed() const override { return _actualSpeed; }
    /// How much facing the wrong way slows it down, in 0..1. At 1 it stands still at the start of a reversal.
    float SpeedAngularMalusWeight() const { return _speedAngularMalusWeight; }
    void SetSpeedAngularMalusWeight(float weight) { _speedAngularMalusWeight = Clamp01(weight); }

    void SetMotion(const Vector3& motion) override;
    /// What the last step asked for, before the custom handler and the colliders had their say.
    Vector3 ActualMotion() const override { return _actualMotion; }
    /// `ActualMotion` per second; zero while time stands still.
    Vector3 ActualVelocity() const;
    /// While set, `Motion` is left out of each step, and with it the steering.
    bool IgnoreMotion() const { return _ignoreMotion; }
    void SetIgnoreMotion(bool ignores) { _ignoreMotion = ignores; }

    /// A velocity that fades to a tenth in each second. One that points upwards releases the ground.
    void AddImpulse(const Vector3& initialVelocity);
    void ResetImpulse() { _impulseVelocity = Vectors::Zero; }

    /// Turning without moving, for either reason.
    bool HoldPosition() const { return _holdPositionInternal || _forceHoldPosition; }
    /// Switching it on starts the fall afresh.
    void SetUseGravity(bool useGravity) override;

    /// The character component keeps the size it was given at creation.
    void SetSize(NavigatorSize size) override;
    bool Carve() const override { return _carve; }
    void SetCarve(bool carve) override;

    const Ref<ICustomHandler>& CustomHandler() const { return _customHandler; }
    void SetCustomHandler(Ref<ICustomHandler> handler) { _customHandler = std::move(handler); }

    /// Without a character component the navigator ignores orders and stays disabled.
    virtual bool HasNoCharacterComponent() const = 0;
    virtual bool CharacterComponentEnabled() const = 0;
    virtual Ref<Collider> GetCollider() const = 0;
    virtual float ColliderRadius() const = 0;
    virtual void SetColliderRadius(float radius) = 0;
    virtual float StepOffset() const = 0;
    virtual void SetStepOffset(float height) = 0;
    virtual bool DetectCollisions() const = 0;
    virtual void SetDetectCollisions(bool detects) = 0;
    virtual bool ConstrainToGround() const = 0;
    virtual void SetConstrainToGround(bool constrains) = 0;
    virtual void PauseGroundConstraint(float unconstrainedTime) = 0;
    /// Moves the character by this displacement, now.
    virtual void ApplyMove(const Vector3& motion) = 0;

protected:
    static constexpr float CharacterHeight = 2.0f;

    /// A subclass calls this once its character component is set up, and not at all without one.
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// What the navigation mesh of this size allows, which the character component should match.
    const NavAgentType& AgentType() const;

private:
    static constexpr int MostPathCorners = 16;

    struct StepOutcome {
        enum class Kind { UnderWay, Facing, AtCorner };

        Kind kind = Kind::UnderWay;
        float ratioLeft = 0.0f;  ///< At a corner: the share of the frame's step that is still to go.
    };

    void Steer();
    StepOutcome StepTowards(Vector3 corner, float ratio);
    /// True once it faces that way.
    bool TurnTowards(Vector3 direction);
    void MoveBody();
    void Fall();
    void FadeImpulse();
    void MeasureSpeed(float distance);
    void RequestPathWhenDue();
    void TurnObject();

    void CreateObstacle();
    void SetObstacleCarving(bool carves);
    void SetStraightPathTo(Vector3 end);
    Vector3 Sampled(Vector3 position) const { return Navigation::Instance().SamplePosition(position, *this); }

    Routine WarpInPhysicsStep(Vector3 position, Quaternion rotation);
    Routine EaseTo(Vector3 goal);

    float _maxFallingSpeed = 20.0f;
    bool _carve = false;
    float _speedAngularMalusWeight = 1.0f;

    Ref<Transform> _target;
    bool _isUpdatingMove = false;  ///< An order is running.
    bool _autoStop = false;
    bool _holdPositionInternal = false;  ///< The order is one to look.
    bool _isTurningInternal = false;
    bool _ignoreMotion = false;
    bool _freezeRotation = false;
    RoutineHandle _warpHandle;

    NavMeshPath _path;
    std::array<Vector3, MostPathCorners> _pathCorners;
    int _pathCornerCount = 0;
    int _pathCornerIndex = 1;  ///< Corner 0 is where the path starts.
    float _pathfindingUpdateTimeLeft = -Infinity;

    Quaternion _rotation;
    float _smoothRotationVelocity = 0.0f;
    Vector3 _actualMotion;
    float _actualMotionSeconds = 0.0f;  ///< Kept, since inside a trigger contact the clock gives the physics step.
    Vector3 _impulseVelocity;
    float _gravitySpeed = 0.0f;  ///< Downwards.
    float _actualSpeed = 0.0f;
    float _smoothSpeedVelocity = 0.0f;

    Ref<NavMeshObstacle> _obstacle;
    Ref<ICustomHandler> _customHandler;
};

}  // namespace switchback
