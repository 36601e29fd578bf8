#pragma once

#include <optional>
#include <vector>

#include "navigation/navigators/navigator.h"

namespace switchback {

class NavMeshAgent;

/// The navigator of every character that the player does not steer. With pathfinding the `NavMeshAgent` on its
/// object does the walking; without, the agent is switched off and the body moves in a straight line.
///
/// It keeps itself disabled until the navigation meshes are built.
class AgentNavigator : public Navigator {
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;
    using Navigator::WarpTo;

    void Fields(FieldVisitor& field) override;
    /// Created before the body and its mind, which read its speeds as they are created.
    int StepOrder() const override { return -1; }

    const Ref<NavMeshAgent>& Agent() const { return _agent; }
    void SetAgent(const Ref<NavMeshAgent>& agent) { _agent = agent; }

    /// For an authoring tool to call after each edit: it leaves the agent switched off unless there are meshes.
    void OnValuesEdited();

    /// With pathfinding the order is ignored unless the agent stands on the mesh.
    void MoveTo(const Ref<Transform>& target, bool usesPathfinding) override;
    /// Always ends once the navigator faces the target.
    void LookAt(const Ref<Transform>& target, bool autoStop) override;
    /// An agent that is switched on always lands on the mesh, whatever `samplePosition` says.
    void WarpTo(const Vector3& targetPosition, const Quaternion& targetRotation, bool samplePosition) override;
    /// Ignored unless the agent stands on the mesh, and so also during a straight move.
    void Stop() override;
    void DepenetrateCharacter() override {}

    bool IsMoving() const override;
    bool IsTurning() const override { return _lookAtRoutineHandle.IsRunning(); }

    Ref<Transform> Target() const override { return _target ? _target : nullptr; }
    Vector3 TargetPosition() const override { return _target ? _target->Position() : Position(); }

    bool UsesPathfinding() const override;
    void SetUsesPathfinding(bool usesPathfinding) override;
    float PathLength() const override;
    NavMeshPathStatus PathStatus() const override;
    Vector3 NextMoveCorner() const override;
    Vector3 GetCornerAtIndex(int index) const override;
    Vector3 GetPredictedPosition(float /*time*/) const override { return Vectors::Zero; }

    void SetMoveSpeed(float moveSpeed) override;
    void SetMoveSpeedMultiplier(float multiplier) override;
    float ActualSpeed() const override { return _actualSpeed; }
    float TurnSpeed() const override;
    void SetTurnSpeed(float turnSpeed) override;

    void SetSize(NavigatorSize size) override;
    bool IsFlying() const override;
    void SetIsFlying(bool isFlying) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    static constexpr int MostCorners = 32;

    Routine EnableOnceMeshesAreBuilt();
    Routine MoveStraight();
    Routine TurnToTarget();

    void ApplySize();
    void HaltAgent();
    void FollowTarget();
    void MeasureSpeed();
    Quaternion TurnedTowards(const Vector3& direction) const;

    Ref<NavMeshAgent> _agent;
    Ref<Transform> _target;
    std::optional<Vector3> _previousTargetPositionSet;
    long _latestMoveToFrameCalled = -1;
    RoutineHandle _moveToRoutineHandle;
    RoutineHandle _lookAtRoutineHandle;

    /// Read from the agent at most once a frame.
    mutable std::vector<Vector3> _pathCorners;
    mutable bool _hasReadCorners = false;

    std::optional<Vector3> _previousPosition;
    float _actualSpeed = 0.0f;
    float _smoothSpeedVelocity = 0.0f;
};

}  // namespace switchback
