/*
 * Walks and turns a character towards its target, for subclasses that supply the physical body.
 * MoveTo and LookAt only record an order. In OnFrame, Steer adds a step to _motion and turns
 * _rotation; MoveBody adds velocity, impulse and falling, and hands the sum to ApplyMove; then a
 * new path is requested if due, and TurnObject shows the rotation. EvaluatePathfinding fills the
 * corner array, in which _pathCornerIndex marks the next corner to reach, while a straight walk
 * uses the same array with a single end point.
 */
#include "navigation/navigators/character_navigator.h"

#include "engine/assets/fields.h"
#include "engine/navmesh/nav_mesh_obstacle.h"
#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "foundation/geometry/vector3_utils.h"

namespace switchback {
namespace {

using Vector3Utils::DistanceXZ;
using Vector3Utils::SqrDistanceXZ;

// This and the next limit are squared distances: 0.02 and 0.1 units.
constexpr float NoWayToGoSquared = 0.0004f;
constexpr float ArrivedSquared = 0.01f;
/// Nearer than this to a corner, the heading no longer changes.
constexpr float LeastSteeringDistance = 0.05f;
constexpr float LeastTurnDegrees = 1.0f;

constexpr float UsedUpPathLength = 0.1f;
constexpr float PathRefreshSeconds = 0.2f;
constexpr float SpeedSmoothTime = 0.01f;
constexpr float DepenetrationSmoothTime = 0.1f;

constexpr float ImpulseLeftAfterSecond = 0.1f;
constexpr float SpentImpulseSquared = 0.01f;
constexpr float TakeOffSeconds = 0.1f;

}  // namespace

CharacterNavigator::CharacterNavigator() {
    _moveSpeed = 5.0f;
    _turnSpeed = 3600.0f;
    _useGravity = true;
    _gravityMultiplier = 2.0f;
}

void CharacterNavigator::Fields(FieldVisitor& field) {
    Navigator::Fields(field);
    field("_size", _size);
    field("_isFlying", _isFlying);
    field("_moveSpeed", _moveSpeed);
    field("_turnSpeed", _turnSpeed);
    field("_useGravity", _useGravity);
    field("_gravityMultiplier", _gravityMultiplier);
    field("_maxFallingSpeed", _maxFallingSpeed);
    field("_smoothRotationTime", _smoothRotationTime);
    field("_carve", _carve);
    field("_speedAngularMalusWeight", _speedAngularMalusWeight);
}

void CharacterNavigator::MoveTo(const Ref<Transform>& target, bool usesPathfinding) {
    if (HasNoCharacterComponent()) {
        return;
    }
    if (!target) {
        Stop();
        return;
    }
    SetUsesPathfinding(usesPathfinding);
    if (SqrDistanceXZ(target->Position(), Position()) < NoWayToGoSquared) {
        _target = nullptr;
        return;
    }
    // A standing character gets a straight path to set off on until a calculated one arrives. A
    // moving one keeps its present corners meanwhile.
    if (!IsMoving()) {
        SetStraightPathTo(Position() + Horizontal(target->Position() - Position()));
    }
    _target = target;
    _holdPositionInternal = false;
    _autoStop = true;
    _isUpdatingMove = true;
}

void CharacterNavigator::LookAt(const Ref<Transform>& target, bool autoStop) {
    if (HasNoCharacterComponent()) {
        return;
    }
    if (!target) {
        Stop();
        return;
    }
    // Within one degree the order is already fulfilled, so the current one is left untouched.
    // Without autoStop it is taken up anyway, since the character must go on following the target
    // with its gaze.
    if (autoStop && AngleBetween(Forward(), Horizontal(target->Position() - Position())) < LeastTurnDegrees) {
        return;
    }
    _target = target;
    _autoStop = autoStop;
    _holdPositionInternal = true;
    _isUpdatingMove = true;
}

void CharacterNavigator::WarpTo(const Vector3& targetPosition, const Quaternion& targetRotation, bool samplePosition) {
    if (!HasNoCharacterComponent()) {
        const Vector3 position = samplePosition ? Sampled(targetPosition) : targetPosition;
        // The position is sampled now, but the body is moved later, in the physics segment.
        _warpHandle = StartRoutine(WarpInPhysicsStep(position, targetRotation), Segment::Physics);
    }
}

void CharacterNavigator::Stop() {
    if (HasNoCharacterComponent()) {
        return;
    }
    _isUpdatingMove = false;
    _holdPositionInternal = false;
    _autoStop = true;
    _target = nullptr;
    SetUsesPathfinding(false);
}

void CharacterNavigator::DepenetrateCharacter() {
    if (!Navigation::HasInstance()) {
        return;
    }
    const Vector3 goal = Sampled(Position());
    if (SqrDistanceXZ(goal, Position()) >= ArrivedSquared) {
        StartRoutine(EaseTo(goal), Segment::Physics);
    }
}

void CharacterNavigator::SetUsesPathfinding(bool usesPathfinding) {
    // Repeated orders in the same mode must not reset the corners or the refresh timer.
    if (usesPathfinding == UsesPathfinding()) {
        return;
    }
    if (usesPathfinding) {
        // Makes the path due at the next check, whatever the frame time.
        _pathfindingUpdateTimeLeft = -Infinity;
    } else {
        SetStraightPathTo(TargetPosition());
        // Corner 0 is the start of a path, so walking begins with corner 1.
        _pathCornerIndex = 1;
    }
    Navigator::SetUsesPathfinding(usesPathfinding);
}

float CharacterNavigator::PathLength() const {
    float length = 0.0f;
    Vector3 previous = Position();
    // Measured horizontally from where the body is now, so the part already walked does not count.
    // With no corners left the length is 0.
    for (int i = _pathCornerIndex; i < _pathCornerCount; ++i) {
        length += DistanceXZ(previous, _pathCorners[i]);
        previous = _pathCorners[i];
    }
    return length;
}

Vector3 CharacterNavigator::NextMoveCorner() const {
    // The target stands in for the last corner, since it may have moved on.
    const bool followsCorners = UsesPathfinding() && !HoldPosition() && PathCornerCount() > 1;
    return followsCorners ? _pathCorners[_pathCornerIndex] : TargetPosition();
}

Vector3 CharacterNavigator::GetCornerAtIndex(int index) const {
    // With _pathCornerIndex 2 and 4 corners, index 0 and 1 give corners 2 and 3, and index 2 gives
    // the target's position. The saturating sum keeps a huge index from overflowing into a valid
    // one.
    const int corner = SaturatingAdd(_pathCornerIndex, index);
    return corner >= 0 && corner < _pathCornerCount ? _pathCorners[corner] : TargetPosition();
}

Vector3 CharacterNavigator::GetPredictedPosition(float time) const {
    if (HasNoCharacterComponent() || !IsMoving()) {
        return Position();
    }
    float distanceLeft = ActualSpeed() * time;
    if (!UsesPathfinding()) {
        return Sampled(Position() + Forward() * distanceLeft);
    }
    Vector3 previous = Position();
    // Uses up the distance leg by leg. At speed 4 for 1 s with legs of 3 and 5, the first leaves
    // 1, and the result lies 1 unit along the second. If the path is shorter than the distance,
    // the target's position is used.
    for (int i = _pathCornerIndex; i < _pathCornerCount; ++i) {
        const float leg = DistanceXZ(previous, _pathCorners[i]);
        if (leg > distanceLeft && leg > 0.0f) {
            return Sampled(previous + (_pathCorners[i] - previous) / leg * distanceLeft);
        }
        distanceLeft -= leg;
        previous = _pathCorners[i];
    }
    return Sampled(TargetPosition());
}

void CharacterNavigator::EvaluatePathfinding() {
    if (!UsesPathfinding() || !_target) {
        return;
    }
    Navigation& navigation = Navigation::Instance();
    Vector3 goal = _target->Position();
    if (NavMeshHit hit; navigation.SamplePosition(goal, hit, *this)) {
        // Only the horizontal place is taken from the mesh; the height stays the target's own.
        goal = {hit.position.x, goal.y, hit.position.z};
    }
    navigation.CalculatePath(*this, goal, _path);

    // The corner array has a fixed size, so a longer path is cut off at MostPathCorners.
    _pathCornerCount = std::min(static_cast<int>(_path.corners.size()), MostPathCorners);
    std::copy_n(_path.corners.begin(), _pathCornerCount, _pathCorners.begin());
    _pathCornerIndex = 1;
    // The last corner is never steered to, so this is the only way to learn that a partial path has been walked.
    if (PathStatus() == NavMeshPathStatus::Partial && PolylineLength(_path.corners) < UsedUpPathLength) {
        // Leaves nothing beyond the start corner, which Steer takes as the end of the partial path
        // and stops.
        _pathCornerCount = std::min(_pathCornerCount, 1);
    }
    RaisePathChanged();
}

void CharacterNavigator::SetMotion(const Vector3& motion) {
    // A NaN or infinite motion is dropped and the last one kept, since it would spread into the
    // position.
    if (std::isfinite(LengthSquared(motion))) {
        _motion = motion;
    }
}

Vector3 CharacterNavigator::ActualVelocity() const {
    // Zero until the first move has been made, which also avoids a division by zero.
    return _actualMotionSeconds > 0.0f ? _actualMotion / _actualMotionSeconds : Vectors::Zero;
}

void CharacterNavigator::AddImpulse(const Vector3& initialVelocity) {
    if (!std::isfinite(LengthSquared(initialVelocity))) {
        return;
    }
    _impulseVelocity += initialVelocity;
    // Impulses add up, and the sum decides. While it points upwards, the ground constraint is
    // paused for a moment so that it does not hold the body down.
    if (_impulseVelocity.y > 0.0f && !HasNoCharacterComponent()) {
        PauseGroundConstraint(TakeOffSeconds);
    }
}

void CharacterNavigator::SetUseGravity(bool useGravity) {
    // Only switching gravity on starts a new fall at zero; repeating the call during a fall does
    // not slow it.
    if (useGravity && !_useGravity) {
        _gravitySpeed = 0.0f;
    }
    _useGravity = useGravity;
}

void CharacterNavigator::SetSize(NavigatorSize size) {
    if (std::exchange(_size, size) != size && _obstacle) {
        _obstacle->SetRadius(Radius());
    }
}

void CharacterNavigator::SetCarve(bool carve) {
    if (std::exchange(_carve, carve) != carve) {
        // A walking character does not carve yet; MeasureSpeed switches carving on once it stands.
        SetObstacleCarving(carve && _actualSpeed <= CarveSpeedThreshold);
    }
}

void CharacterNavigator::OnCreate() {
    Navigator::OnCreate();
    SetSpeedAngularMalusWeight(_speedAngularMalusWeight);  // Content may state any number.
    CreateObstacle();
}

void CharacterNavigator::OnEnable() {
    if (HasNoCharacterComponent()) {
        SetEnabled(false);
        return;
    }
    // Steering works from the stored rotation, so it must match the object before TurnObject
    // writes it back.
    SetRotation(GetTransform().Rotation());
    SetUsesPathfinding(false);
    SetVelocity(Vectors::Zero);
    _motion = Vectors::Zero;
    _smoothRotationVelocity = 0.0f;
}

void CharacterNavigator::OnFrame() {
    // Speeds are found by dividing by the frame time, so a paused game must not get past here.
    if (Time::Scale() <= 0.0f || Time::Delta() <= 0.0f) {
        return;
    }
    if (_target.IsDestroyed()) {
        Stop();
    }
    if (_isUpdatingMove) {
        Steer();
    }
    MoveBody();
    RequestPathWhenDue();
    TurnObject();
}

void CharacterNavigator::OnDisable() {
    Navigator::OnDisable();
    // A disabled character must not leave a hole in the mesh.
    SetObstacleCarving(false);
}

void CharacterNavigator::OnDestroy() {
    Navigator::OnDestroy();
    if (_obstacle) {
        // The obstacle lives on an object of its own, which would otherwise outlive the character.
        Destroy(_obstacle->Owner());
    }
}

const NavAgentType& CharacterNavigator::AgentType() const {
    return NavMeshSettings::Get().AgentType(static_cast<int>(_size));
}

void CharacterNavigator::Steer() {
    if (UsesPathfinding() && PathStatus() == NavMeshPathStatus::Partial && PathCornerCount() == 0) {
        Stop();
        return;
    }
    StepOutcome outcome = StepTowards(NextMoveCorner(), 1.0f);
    // Reaching a corner passes the unused share of the step on to the next. The share is 0 after a
    // second corner, and a step of length 0 reaches nothing, so the loop ends by the third call.
    while (outcome.kind == StepOutcome::Kind::AtCorner) {
        if (_autoStop && SqrDistanceXZ(Position(), TargetPosition()) < ArrivedSquared) {
            _isUpdatingMove = false;
            return;
        }
        ++_pathCornerIndex;
        outcome = StepTowards(NextMoveCorner(), outcome.ratioLeft);
    }
    if (outcome.kind == StepOutcome::Kind::Facing && _autoStop) {
        _isUpdatingMove = false;
    }
}

CharacterNavigator::StepOutcome CharacterNavigator::StepTowards(Vector3 corner, float ratio) {
    const Vector3 offset = Horizontal(corner - Position());
    const Vector3 direction = Normalized(offset);
    const float distance = Length(offset);

    _isTurningInternal = false;
    // Close to the corner TurnTowards is not called at all, which keeps the heading from
    // jittering.
    const bool isFacing = distance <= LeastSteeringDistance || TurnTowards(direction);
    if (HoldPosition()) {
        return {isFacing ? StepOutcome::Kind::Facing : StepOutcome::Kind::UnderWay};
    }

    const float degreesOff = _isTurningInternal ? AngleBetween(direction, Forward()) : 0.0f;
    // Turning slows the walk: 90 degrees off with a weight of 0.5 leaves 1 - 90 / 180 * 0.5 = 0.75
    // of the step.
    const float fullStep = Time::Delta() * ActualMoveSpeed() * (1.0f - degreesOff / 180.0f * _speedAngularMalusWeight);
    const float step = fullStep * ratio;
    if (distance < step) {
        SetMotion(_motion + offset);
        // With a step of 0.5 and the corner 0.2 away, 0.6 of the step is left. Without pathfinding
        // there is no further corner, so nothing is.
        return {StepOutcome::Kind::AtCorner, ratio >= 1.0f && UsesPathfinding() ? 1.0f - distance / step : 0.0f};
    }
    // A whole step even after a corner, which makes that frame a little longer.
    SetMotion(_motion + direction * fullStep);
    return {StepOutcome::Kind::UnderWay};
}

bool CharacterNavigator::TurnTowards(Vector3 direction) {
    const float degreesOff = AngleBetween(direction, Forward());
    // At 3600 degrees per second, a frame of 0.02 s allows 72 degrees.
    const float mostDegrees = Time::Delta() * _turnSpeed;
    const bool getsThere = degreesOff <= mostDegrees;
    _isTurningInternal = degreesOff > LeastTurnDegrees;
    // A frozen rotation is not changed, but the result still tells whether the turn would fit into
    // this frame.
    if (!_freezeRotation) {
        const float side = Sign(Vector3Utils::CrossY(Forward(), direction));
        _rotation = getsThere ? LookRotation(direction) : Normalized(FromYaw(side * mostDegrees) * _rotation);
    }
    return getsThere;
}

void CharacterNavigator::MoveBody() {
    const Vector3 start = Position();
    // _motion is already a displacement, while impulse and velocity are per second. Ignoring
    // motion silences steering but not pushes.
    _actualMotion = (_ignoreMotion ? Vectors::Zero : _motion) + (_impulseVelocity + Velocity()) * Time::Delta();
    _actualMotionSeconds = Time::Delta();
    // Velocity holds for one frame and must be set again by whoever wants it to last.
    SetVelocity(Vectors::Zero);
    if (Physics::IsAutomatic()) {
        Fall();
    }

    if (CharacterComponentEnabled() && !Approximately(_actualMotion, Vectors::Zero)) {
        // A custom handler may replace the displacement, but _actualMotion keeps the value from
        // before.
        ApplyMove(_customHandler ? _customHandler->OnMove(_actualMotion) : _actualMotion);
        _motion = Vectors::Zero;
        FadeImpulse();
    }
    // Uses the distance really covered, so a character walking against a wall counts as standing.
    MeasureSpeed(Distance(Position(), start));
}

void CharacterNavigator::Fall() {
    if (!_useGravity || IsGrounded()) {
        _gravitySpeed = 0.0f;
        return;
    }
    // Gravity's y is negative, so subtracting it makes the downward speed grow: with -9.81, a
    // multiplier of 2 and 0.02 s, by about 0.39 per frame. The cap is _maxFallingSpeed, and NaN
    // starts again from 0.
    const float speed = _gravitySpeed - _gravityMultiplier * Time::Delta() * Physics::Gravity().y;
    _gravitySpeed = std::min(std::isnan(speed) ? 0.0f : speed, _maxFallingSpeed);
    _actualMotion += Vectors::Down * Time::Delta() * _gravitySpeed;
}

void CharacterNavigator::FadeImpulse() {
    const bool isSpent = LengthSquared(_impulseVelocity) <= SpentImpulseSquared;
    // The power makes the fading independent of the frame rate: two frames of 0.5 s leave about
    // 0.32 each, together 0.1 as after one second. Below a speed of 0.1 the impulse is cut to
    // zero, which the fading alone would never reach.
    _impulseVelocity *= isSpent ? 0.0f : std::pow(ImpulseLeftAfterSecond, Time::Delta());
}

void CharacterNavigator::MeasureSpeed(float distance) {
    const bool wasStanding = _actualSpeed <= CarveSpeedThreshold;
    _actualSpeed = SmoothDamp(_actualSpeed, distance / Time::Delta(), _smoothSpeedVelocity, SpeedSmoothTime, Infinity,
                              Time::Delta());
    const bool isStanding = _actualSpeed <= CarveSpeedThreshold;
    // Acts only when the threshold is crossed, so a standing character's obstacle is not placed
    // anew each frame.
    if (_carve && isStanding != wasStanding) {
        SetObstacleCarving(isStanding);
    }
}

void CharacterNavigator::RequestPathWhenDue() {
    if (!UsesPathfinding()) {
        return;
    }
    _pathfindingUpdateTimeLeft -= Time::Delta();
    if (_pathfindingUpdateTimeLeft <= 0.0f) {
        _pathfindingUpdateTimeLeft = PathRefreshSeconds;
        Navigation::Instance().RequestCalculation(this);
    }
}

void CharacterNavigator::TurnObject() {
    // Only the object's yaw is smoothed; _rotation keeps the exact heading for steering. If the
    // smoothing yields NaN, its state is reset and the exact rotation is shown.
    Quaternion shown = _rotation;
    if (_smoothRotationTime > 0.0f) {
        const float yaw = SmoothDampAngle(GetTransform().EulerAngles().y, ToEuler(_rotation).y, _smoothRotationVelocity,
                                          _smoothRotationTime, Infinity, Time::Delta());
        if (std::isnan(_smoothRotationVelocity)) {
            _smoothRotationVelocity = 0.0f;
        } else {
            shown = FromYaw(yaw);
        }
    }
    if (shown != GetTransform().Rotation()) {
        GetTransform().SetRotation(shown);
    }
}

void CharacterNavigator::CreateObstacle() {
    // Its parent is not the character, so the obstacle does not travel along and has to be placed
    // when carving starts.
    const Ref<SceneObject> object =
        SceneObject::Create(Name() + "_Obstacle", Navigation::Instance().ObstaclesTransform());
    // Inactive while it is set up, so that it carves nothing in passing.
    object->SetActive(false);
    _obstacle = object->Attach<NavMeshObstacle>();
    _obstacle->SetShape(NavMeshObstacle::Shape::Capsule);
    _obstacle->SetRadius(Radius());
    _obstacle->SetHeight(CharacterHeight);
    _obstacle->SetCenter(Vectors::Up * (CharacterHeight * 0.5f));
    SetObstacleCarving(_carve);
    object->SetActive(true);
}

void CharacterNavigator::SetObstacleCarving(bool carves) {
    if (!_obstacle) {
        return;
    }
    if (carves) {
        // Placed before it is enabled, so the hole does not open at the old spot first.
        _obstacle->GetTransform().SetPosition(Position());
    }
    _obstacle->SetEnabled(carves);
}

void CharacterNavigator::SetStraightPathTo(Vector3 end) {
    // Corner 0 keeps its old value, since steering starts at corner 1.
    _pathCorners[1] = end;
    _pathCornerCount = 2;
}

Routine CharacterNavigator::WarpInPhysicsStep(Vector3 position, Quaternion rotation) {
    co_await NextFrame();
    GetTransform().SetPositionAndRotation(position, rotation);
    // The stored rotation must change too, or TurnObject would turn the object back.
    SetRotation(rotation);
    if (_carve && _obstacle) {
        _obstacle->GetTransform().SetPosition(position);
    }
}

Routine CharacterNavigator::EaseTo(Vector3 goal) {
    Vector3 point = Position();
    Vector3 velocity;
    while (SqrDistanceXZ(Position(), goal) >= ArrivedSquared) {
        point = SmoothDamp(point, goal, velocity, DepenetrationSmoothTime, Infinity, Time::Delta());
        SetPosition(point);
        co_await NextFrame();
    }
    // The loop ends within 0.1 units of the goal, and this closes the remaining gap, height
    // included.
    SetPosition(goal);
}

}  // namespace switchback
