#pragma once

#include "engine/navmesh/nav_mesh_path.h"
#include "engine/scene/event.h"
#include "engine/scene/transform.h"
#include "navigation/navigators/navigator_size.h"

namespace switchback {

enum class NavigatorTargetType { Transform = 0, Position = 1 };

/// What the game talks to when it wants a character to go or turn somewhere. Orders are given and then polled with
/// `IsMoving` and `IsTurning`; nothing calls back on arrival.
///
/// A subclass that overrides `MoveTo`, `LookAt` or `WarpTo` brings the other forms along with `using`.
class Navigator : public Component {
public:
    using EventHandler = Event<Navigator&>;
    using PathChangedEventHandler = Event<Navigator&>;

    void Fields(FieldVisitor& field) override;

    /// Goes to the target and follows it while it moves.
    virtual void MoveTo(const Ref<Transform>& target, bool usesPathfinding) = 0;
    void MoveTo(const Vector3& position, bool usesPathfinding);

    /// Turns on the spot. With `autoStop` the order ends once the navigator faces the target.
    virtual void LookAt(const Ref<Transform>& target, bool autoStop) = 0;
    void LookAt(const Vector3& targetPosition, bool autoStop);

    /// With `samplePosition` the position is first brought onto the navigation mesh.
    virtual void WarpTo(const Vector3& targetPosition, const Quaternion& targetRotation, bool samplePosition) = 0;
    void WarpTo(const Ref<Transform>& target, bool samplePosition);

    virtual void Stop() = 0;

    /// Moves the character out of an overlap, back onto the navigation mesh.
    virtual void DepenetrateCharacter() = 0;

    virtual bool IsMoving() const = 0;
    virtual bool IsTurning() const = 0;
    virtual bool IsGrounded() const { return true; }

    /// What is followed or looked at; empty when there is nothing.
    virtual Ref<Transform> Target() const = 0;
    virtual Vector3 TargetPosition() const = 0;
    NavigatorTargetType CurrentTargetType() const;

    virtual bool UsesPathfinding() const { return _usesPathfinding; }
    virtual void SetUsesPathfinding(bool usesPathfinding);
    /// What is left of the path.
    virtual float PathLength() const { return 0.0f; }
    virtual NavMeshPathStatus PathStatus() const { return NavMeshPathStatus::Complete; }
    /// The point it is heading for: a corner of the path, or the target.
    virtual Vector3 NextMoveCorner() const = 0;
    /// 0 is the next corner to steer to.
    virtual Vector3 GetCornerAtIndex(int index) const = 0;
    /// Where it will be after `time` seconds.
    virtual Vector3 GetPredictedPosition(float time) const = 0;
    PathChangedEventHandler& PathChanged() { return _pathChanged; }

    Vector3 Position() const { return GetTransform().Position(); }
    void SetPosition(const Vector3& position) { GetTransform().SetPosition(position); }
    virtual Quaternion Rotation() const { return GetTransform().Rotation(); }
    virtual void SetRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }
    Vector3 Forward() const { return Rotation() * Vectors::Forward; }
    /// Only the heading counts; a vector without one changes nothing.
    void SetForward(const Vector3& forward);

    float MoveSpeed() const { return _moveSpeed; }
    virtual void SetMoveSpeed(float moveSpeed) { _moveSpeed = moveSpeed; }
    virtual float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    /// Kept within 0..1.
    virtual void SetMoveSpeedMultiplier(float multiplier);
    float ActualMoveSpeed() const { return MoveSpeedMultiplier() * MoveSpeed(); }
    /// As measured over the last steps.
    virtual float ActualSpeed() const = 0;

    /// Degrees per second.
    virtual float TurnSpeed() const { return _turnSpeed; }
    virtual void SetTurnSpeed(float turnSpeed) { _turnSpeed = turnSpeed; }
    float SmoothRotationTime() const { return _smoothRotationTime; }
    void SetSmoothRotationTime(float seconds) { _smoothRotationTime = seconds; }

    /// A displacement that is added to the next step.
    Vector3 Motion() const { return _motion; }
    virtual void SetMotion(const Vector3& motion) { _motion = motion; }
    /// The displacement of the last step.
    virtual Vector3 ActualMotion() const { return Motion(); }
    /// Added for the coming frame only. One that is not finite is ignored.
    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);

    /// While set, the navigator turns but does not move.
    bool ForceHoldPosition() const { return _forceHoldPosition; }
    void SetForceHoldPosition(bool holds) { _forceHoldPosition = holds; }
    bool UseGravity() const { return _useGravity; }
    virtual void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    float GravityMultiplier() const { return _gravityMultiplier; }
    void SetGravityMultiplier(float multiplier) { _gravityMultiplier = multiplier; }

    NavigatorSize Size() const { return _size; }
    virtual void SetSize(NavigatorSize size) { _size = size; }
    float Radius() const;
    virtual bool IsFlying() const { return _isFlying; }
    virtual void SetIsFlying(bool isFlying) { _isFlying = isFlying; }
    /// Whether it cuts a hole for itself into the navigation meshes while it stands.
    virtual bool Carve() const { return false; }
    virtual void SetCarve(bool /*carve*/) {}
    /// What slow ground costs in this navigator's own path queries.
    float SlowCost() const { return _slowCost; }
    void SetSlowCost(float cost) { _slowCost = cost; }

    bool CheckStuck() const { return _checkStuck; }
    void SetCheckStuck(bool checkStuck);
    bool IsStuck() const { return _isStuck; }
    void SetIsStuck(bool isStuck) { _isStuck = isStuck; }
    EventHandler& Stuck() { return _stuck; }

    /// A link has taken the navigator over. An order with pathfinding would cancel the crossing.
    bool IsOnOffMeshLink() const { return _isOnOffMeshLink; }
    /// Asks the link that is carrying the navigator to give it up.
    bool CancelCurrentOffMeshLink() const { return _cancelCurrentOffMeshLink; }
    void SetCancelCurrentOffMeshLink(bool cancel) { _cancelCurrentOffMeshLink = cancel; }

    /// The creation step has run; orders that take a position need that.
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void RaisePathChanged() { _pathChanged.Raise(*this); }
    void RaiseStuck() { _stuck.Raise(*this); }

    // The settings that every navigator keeps, whether or not it acts on them. A subclass lists those that content
    // may author, and sets its own defaults.
    NavigatorSize _size = NavigatorSize::Small;
    bool _isFlying = false;
    float _moveSpeed = 0.0f;
    float _turnSpeed = 0.0f;  ///< Degrees per second.
    float _smoothRotationTime = 0.0f;
    bool _forceHoldPosition = false;
    bool _useGravity = false;
    float _gravityMultiplier = 0.0f;
    Vector3 _motion;

private:
    friend class NavigationOffMeshLink;

    const Ref<Transform>& TargetAt(const Vector3& position);
    bool IsMakingNoProgress() const;
    void RestartStuckWindow();
    void ChangeStuckState(bool isStuck);

    bool _checkStuck = false;

    Ref<Transform> _targetInternal;  ///< Stands in for the target of an order that takes a position.
    bool _usesPathfinding = false;
    float _moveSpeedMultiplier = 1.0f;
    Vector3 _velocity;
    float _slowCost = 1.0f;
    bool _isInitialized = false;
    bool _isOnOffMeshLink = false;
    bool _cancelCurrentOffMeshLink = false;

    bool _isStuck = false;
    Vector3 _stuckPosition;
    Vector3 _stuckForward;
    double _latestStuckCheckTime = 0.0;

    EventHandler _stuck;
    PathChangedEventHandler _pathChanged;
};

}  // namespace switchback
