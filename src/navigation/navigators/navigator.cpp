#include "navigation/navigators/navigator.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/numbers/number_extenders.h"
#include "navigation/service/navigation.h"

namespace switchback {
namespace {

constexpr float LeastForwardSquared = 0.00001f;

constexpr double SecondsToGetStuck = 0.5;
constexpr double SecondsStuck = 1.0;
constexpr float ProgressSquaredOnCompletePath = 0.005f;
constexpr float ProgressSquaredOnBrokenPath = 0.15f;
// About 2.6 degrees of turn.
constexpr float SameHeadingDot = 0.999f;

}  // namespace

void Navigator::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_checkStuck", _checkStuck);
}

void Navigator::MoveTo(const Vector3& position, bool usesPathfinding) {
    MoveTo(TargetAt(position), usesPathfinding);
}

void Navigator::LookAt(const Vector3& targetPosition, bool autoStop) {
    LookAt(TargetAt(targetPosition), autoStop);
}

void Navigator::WarpTo(const Ref<Transform>& target, bool samplePosition) {
    if (target) {
        WarpTo(target->Position(), target->Rotation(), samplePosition);
    }
}

NavigatorTargetType Navigator::CurrentTargetType() const {
    return Target() == _targetInternal ? NavigatorTargetType::Position : NavigatorTargetType::Transform;
}

void Navigator::SetUsesPathfinding(bool usesPathfinding) {
    // Only switching on restarts the window; orders repeated while it is on would otherwise keep
    // postponing detection.
    if (usesPathfinding && !_usesPathfinding) {
        RestartStuckWindow();
        ChangeStuckState(false);
    }
    _usesPathfinding = usesPathfinding;
}

void Navigator::SetForward(const Vector3& forward) {
    // A vertical vector passes the length test but has no heading left once flattened.
    if (LengthSquared(forward) >= LeastForwardSquared && !Approximately(Horizontal(forward), Vectors::Zero)) {
        SetRotation(LookRotation(Horizontal(forward)));
    }
}

void Navigator::SetMoveSpeedMultiplier(float multiplier) {
    _moveSpeedMultiplier = SingleExtender::Range(SingleExtender::DefaultIfNaN(multiplier), 0.0f, 1.0f);
}

void Navigator::SetVelocity(const Vector3& velocity) {
    if (std::isfinite(LengthSquared(velocity))) {
        _velocity = velocity;
    }
}

float Navigator::Radius() const {
    return Navigation::Instance().GetAgentRadius(Size());
}

void Navigator::SetCheckStuck(bool checkStuck) {
    _checkStuck = checkStuck;
    if (!checkStuck) {
        // The late frame step returns early from now on, so nothing there would clear the state.
        ChangeStuckState(false);
    }
}

void Navigator::OnCreate() {
    const Ref<Transform> targets = Navigation::Instance().TargetsTransform();
    _targetInternal = SceneObject::Create(Name() + "_MoveTarget", targets)->GetTransform();
    _isInitialized = true;
}

void Navigator::OnDisable() {
    _usesPathfinding = false;
}

void Navigator::OnDestroy() {
    if (_targetInternal) {
        Destroy(_targetInternal->Owner());
    }
}

// Without progress the state sets after 0.5 s, clears 1 s later and can set again 0.5 s after
// that, so the event repeats about every 1.5 s.
void Navigator::OnLateFrame() {
    if (!_checkStuck || !UsesPathfinding()) {
        return;
    }
    const double elapsed = Time::Now() - _latestStuckCheckTime;
    if (_isStuck) {
        ChangeStuckState(elapsed < SecondsStuck);
    } else if (IsMoving() && IsMakingNoProgress()) {
        ChangeStuckState(elapsed >= SecondsToGetStuck);
    } else {
        RestartStuckWindow();
    }
}

const Ref<Transform>& Navigator::TargetAt(const Vector3& position) {
    // An inert navigator has no stand-in, and while a scene is torn down it may go before the last orders are given.
    if (_targetInternal) {
        _targetInternal->SetPosition(position);
    }
    return _targetInternal;
}

bool Navigator::IsMakingNoProgress() const {
    const float progressSquared = Vector3Utils::SqrDistanceXZ(Position(), _stuckPosition);
    // On a path that is not complete, turning does not count as progress and the distance needed
    // grows from about 0.07 to 0.39 units.
    if (PathStatus() != NavMeshPathStatus::Complete) {
        return progressSquared < ProgressSquaredOnBrokenPath;
    }
    return progressSquared < ProgressSquaredOnCompletePath && Dot(_stuckForward, Forward()) > SameHeadingDot;
}

void Navigator::RestartStuckWindow() {
    _stuckPosition = Position();
    _stuckForward = Forward();
    _latestStuckCheckTime = Time::Now();
}

void Navigator::ChangeStuckState(bool isStuck) {
    // Called every frame with an unchanged state, this must leave the clock alone, or the time
    // limits would never be reached.
    if (isStuck == _isStuck) {
        return;
    }
    _isStuck = isStuck;
    _latestStuckCheckTime = Time::Now();
    if (isStuck) {
        RaiseStuck();
    }
}

}  // namespace switchback
