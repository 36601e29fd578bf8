/*
 * Steers a character through a NavMeshAgent, or by routines that move and turn the transform
 * directly. With pathfinding, MoveTo hands the destination to the agent and OnFrame sends it again
 * when the target has moved; without it, the agent is off and MoveStraight does the walking. All
 * orders share _target, so taking up one kind kills the routine of the other. OnFrame also applies
 * motion and velocity requested from outside, clears them, and measures the speed reached.
 */
#include "navigation/navigators/agent_navigator.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/navmesh/nav_mesh_agent.h"
#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"
#include "foundation/geometry/vector3_utils.h"
#include "navigation/service/navigation.h"

namespace switchback {
namespace {

// Compared with a squared distance: 0.001 is about 0.032 units.
constexpr float ArrivedSquared = 0.001f;
// The cosine of about 2.6 degrees.
constexpr float FacingDot = 0.999f;
constexpr float TargetMovedSquared = 0.0001f;
constexpr float LeastPushSquared = 1e-10f;
constexpr float SpeedSmoothTime = 0.01f;

/// Shared by all agent navigators. The ground mask is that of the one created last.
struct AreaMasks {
    std::uint32_t groundMask = 0;
    std::uint32_t flightMask = 0;
};

}  // namespace

void AgentNavigator::Fields(FieldVisitor& field) {
    Navigator::Fields(field);
    field("_size", _size);
}

void AgentNavigator::OnValuesEdited() {
    if (Application::IsEditor() && !(Navigation::HasInstance() && Navigation::Instance().Enabled())) {
        _agent = Owner().Find<NavMeshAgent>();
        _agent->SetEnabled(false);
    }
}

void AgentNavigator::MoveTo(const Ref<Transform>& target, bool usesPathfinding) {
    SetUsesPathfinding(usesPathfinding);
    if (!usesPathfinding) {
        _target = target;
        // A running move reads _target each frame, so a new target only has to be stored. A second
        // routine would move the body twice per frame.
        if (!_moveToRoutineHandle.IsRunning()) {
            _lookAtRoutineHandle.Kill();
            _moveToRoutineHandle = StartRoutine(MoveStraight());
        }
        return;
    }
    if (!_agent->IsOnNavMesh()) {
        return;
    }
    _target = target;
    _agent->SetStopped(!_target);
    _moveToRoutineHandle.Kill();
    _lookAtRoutineHandle.Kill();
    if (_target) {
        _agent->SetDestination(TargetPosition());
        // Lets IsMoving answer true for the rest of this frame, even if the agent reports no
        // distance left yet.
        _latestMoveToFrameCalled = Time::FrameCount();
    }
}

void AgentNavigator::LookAt(const Ref<Transform>& target, bool /*autoStop*/) {
    _target = target;
    // A turn already under way picks up the new target by itself.
    if (!_lookAtRoutineHandle.IsRunning()) {
        HaltAgent();
        _moveToRoutineHandle.Kill();
        _lookAtRoutineHandle = StartRoutine(TurnToTarget());
    }
}

void AgentNavigator::WarpTo(const Vector3& targetPosition, const Quaternion& targetRotation, bool /*samplePosition*/) {
    _agent->Warp(targetPosition);
    SetRotation(targetRotation);
    // Keeps the jump out of the measured speed: 50 units in a frame of 0.02 s would read as 2500
    // units per second.
    _previousPosition = targetPosition;
}

void AgentNavigator::Stop() {
    if (_agent->IsOnNavMesh()) {
        _agent->SetStopped(true);
        _target = nullptr;
        _moveToRoutineHandle.Kill();
        _lookAtRoutineHandle.Kill();
    }
}

bool AgentNavigator::IsMoving() const {
    return _latestMoveToFrameCalled == Time::FrameCount() || (!_agent->IsStopped() && _agent->HasDistanceLeft()) ||
           _moveToRoutineHandle.IsRunning();
}

bool AgentNavigator::UsesPathfinding() const {
    // The agent's enabled state is the pathfinding setting; no separate flag is kept.
    return _agent->Enabled();
}

void AgentNavigator::SetUsesPathfinding(bool usesPathfinding) {
    _agent->SetEnabled(usesPathfinding);
}

float AgentNavigator::PathLength() const {
    return _agent->RemainingDistance();
}

NavMeshPathStatus AgentNavigator::PathStatus() const {
    return _agent->PathStatus();
}

Vector3 AgentNavigator::NextMoveCorner() const {
    return UsesPathfinding() ? GetCornerAtIndex(0) : TargetPosition();
}

Vector3 AgentNavigator::GetCornerAtIndex(int index) const {
    // The first call after OnFrame has cleared the flag reads the corners, and later calls reuse
    // them.
    if (!std::exchange(_hasReadCorners, true)) {
        _agent->ReadCorners(_pathCorners);
    }
    if (_pathCorners.empty()) {
        return Position();
    }
    // The agent's first corner is its own position.
    const long count = std::min<long>(std::ssize(_pathCorners), MostCorners);
    // With corners own, A and B, index 0 gives A, 1 gives B, 5 is clamped to B and -3 to own.
    return _pathCorners[std::clamp(index + 1L, 0L, count - 1)];
}

void AgentNavigator::SetMoveSpeed(float moveSpeed) {
    _moveSpeed = moveSpeed;
    _agent->SetSpeed(ActualMoveSpeed());
}

void AgentNavigator::SetMoveSpeedMultiplier(float multiplier) {
    Navigator::SetMoveSpeedMultiplier(multiplier);
    _agent->SetSpeed(ActualMoveSpeed());
}

float AgentNavigator::TurnSpeed() const {
    return _agent->AngularSpeed();
}

void AgentNavigator::SetTurnSpeed(float turnSpeed) {
    _agent->SetAngularSpeed(turnSpeed);
}

void AgentNavigator::SetSize(NavigatorSize size) {
    if (std::exchange(_size, size) != size) {
        ApplySize();
    }
}

bool AgentNavigator::IsFlying() const {
    // The whole mask is compared, so a mask with further areas besides flight does not count as
    // flying.
    return _agent->AreaMask() == PerEngine<AreaMasks>().flightMask;
}

void AgentNavigator::SetIsFlying(bool isFlying) {
    const AreaMasks& masks = PerEngine<AreaMasks>();
    _agent->SetAreaMask(isFlying ? masks.flightMask : masks.groundMask);
}

void AgentNavigator::OnCreate() {
    Navigator::OnCreate();
    _agent = Owner().Find<NavMeshAgent>();
    ApplySize();
    // Must run before this agent is set to fly, or the flight mask would be stored as the ground
    // mask.
    PerEngine<AreaMasks>() = {
        .groundMask = _agent->AreaMask(),
        .flightMask = NavMeshFilter::AreaBit(NavMeshSettings::Get().AreaIndex(NavigationAreas::Flight))};
    _moveSpeed = _agent->Speed();
}

void AgentNavigator::OnEnable() {
    // Without a previous position, a shift made while disabled is not taken for speed. Without a
    // previous target position, FollowTarget sends the destination again.
    _previousPosition.reset();
    _previousTargetPositionSet.reset();
    _actualSpeed = 0.0f;
    _motion = {};
    SetVelocity({});
    if (Navigation::Instance().Enabled()) {
        _agent->SetEnabled(true);
    } else {
        SetEnabled(false);
        // The routine enables the component once the meshes exist, which brings control back to
        // OnEnable and into the first branch.
        StartRoutine(EnableOnceMeshesAreBuilt());
    }
}

void AgentNavigator::OnDisable() {
    Navigator::OnDisable();
    if (_agent) {
        _agent->SetEnabled(false);
    }
}

void AgentNavigator::OnFrame() {
    if (_agent->IsOnNavMesh()) {
        FollowTarget();
        // _motion is a displacement and is added whole; velocity is per second and is scaled by
        // the frame time.
        const Vector3 push = _motion + Velocity() * Time::Delta();
        if (LengthSquared(push) >= LeastPushSquared) {
            _agent->Move(push);
        }
    }
    // Cleared off the mesh as well, so pushes do not pile up there and come out at once later.
    _motion = {};
    SetVelocity({});
    MeasureSpeed();
    _hasReadCorners = false;
}

Routine AgentNavigator::EnableOnceMeshesAreBuilt() {
    co_await Until([] { return Navigation::Instance().Enabled(); });
    SetEnabled(true);
}

Routine AgentNavigator::MoveStraight() {
    while (Enabled() && _target) {
        const Vector3 goal = _target->Position();
        const Vector3 position = MoveTowards(Position(), goal, ActualMoveSpeed() * Time::Delta());
        GetTransform().SetPositionAndRotation(position, TurnedTowards(goal - Position()));
        if (DistanceSquared(position, goal) < ArrivedSquared) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine AgentNavigator::TurnToTarget() {
    while (Enabled() && _target) {
        // Flattened, so a target higher or lower does not tilt the body. One straight above or
        // below gives no heading, and the turn ends.
        const Vector3 direction = Normalized(Horizontal(_target->Position() - Position()));
        if (direction == Vectors::Zero) {
            co_return;
        }
        SetRotation(TurnedTowards(direction));
        if (Dot(Forward(), direction) > FacingDot) {
            co_return;
        }
        co_await NextFrame();
    }
}

void AgentNavigator::ApplySize() {
    _agent->SetAgentType(Navigation::Instance().GetAgentTypeID(_size));
    _agent->SetRadius(Radius());
}

// Unlike Stop, this leaves _target alone, because LookAt has just set it.
void AgentNavigator::HaltAgent() {
    if (_agent->IsOnNavMesh()) {
        _agent->SetStopped(true);
    }
}

void AgentNavigator::FollowTarget() {
    if (_target.IsDestroyed()) {
        // Stop takes effect here because OnFrame calls this only on the mesh. It clears the
        // target, so the next test returns.
        Stop();
    }
    if (!_target || _agent->IsStopped()) {
        return;
    }
    const Vector3 goal = _target->Position();
    // Measured from the destination last sent, not from the last frame, so a slow drift still
    // counts: at 0.004 units per frame, the third frame makes 0.012, which exceeds the limit of
    // 0.01. Changes in height alone send nothing.
    if (!_previousTargetPositionSet ||
        Vector3Utils::SqrDistanceXZ(goal, *_previousTargetPositionSet) > TargetMovedSquared) {
        _agent->SetDestination(goal);
        _previousTargetPositionSet = goal;
    }
}

void AgentNavigator::MeasureSpeed() {
    const Vector3 position = Position();
    const float deltaTime = Time::Delta();
    // The first frame after enabling has nothing to compare with, and a frame time of zero would
    // divide by zero.
    if (_previousPosition && deltaTime > 0.0f) {
        _actualSpeed = SmoothDamp(_actualSpeed, Distance(*_previousPosition, position) / deltaTime,
                                  _smoothSpeedVelocity, SpeedSmoothTime, Infinity, deltaTime);
    }
    _previousPosition = position;
}

Quaternion AgentNavigator::TurnedTowards(const Vector3& direction) const {
    // A zero direction has no look rotation, so the present one is kept.
    if (Approximately(direction, Vectors::Zero)) {
        return Rotation();
    }
    return RotateTowards(Rotation(), LookRotation(direction), TurnSpeed() * Time::Delta());
}

}  // namespace switchback
