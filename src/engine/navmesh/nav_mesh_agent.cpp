/*
 * Keeps an object on a navigation mesh and walks it along a planned route. The queries and the
 * per-frame `Advance` first run `CatchUp`, which compares the mesh revision and the object's
 * transform with what was last seen and repairs or replaces the route. `Walk` then moves the
 * route's position, and `WritePosition` copies that, plus `_lag`, to the transform. `_waypoint`
 * caches the corner being headed for, so code that moves the agent off that line or changes the
 * path must reset it.
 */
#include "engine/navmesh/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/navmesh/detail/route.h"
#include "engine/navmesh/nav_mesh_world.h"
#include "engine/scene/transform.h"

namespace switchback {
namespace {

constexpr float ArrivalDistance = 0.01f;
constexpr float ShortcutInterval = 0.4f;
constexpr int MostCornersInAStep = 8;

/// An outside move that sliding along the mesh reproduces this closely keeps the path.
constexpr float SlideTolerance = 0.25f;
constexpr float LagSpeed = 4.0f;

/// Sideways for each unit forwards, at the most. An agent therefore always gains on its next corner.
constexpr float WidestSidestep = 1.2f;
// From 0, a full sidestep of 1 builds up in 0.2 seconds.
constexpr float SidestepChangePerSecond = 5.0f;

/// Over this last stretch an agent stops giving way, or it could never reach a place where another stands.
constexpr float FinalApproach = 1.0f;

}  // namespace

NavMeshAgent::NavMeshAgent() : _route(std::make_unique<Route>()) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_agentType", _agentType);
    field("_areas", _areas);
    field("_radius", _radius);
    field("_height", _height);
    field("_speed", _speed);
    field("_angularSpeed", _angularSpeed);
    field("_acceleration", _acceleration);
}

void NavMeshAgent::CheckFields() const {
    // Written as a negation so that NaN is refused too. At 0 the braking pace in `Walk` would be 0
    // on the last stretch, and the pace could not grow from standing.
    if (!(_acceleration > 0.0f)) {
        throw ContentError("_acceleration must be above 0.");
    }
    NavMeshSettings::Get().AreaMask(_areas);
}

void NavMeshAgent::SetAgentType(int agentType) {
    // Leaving the mesh makes the next `CatchUp` place the agent on the new type's mesh.
    // `_destination` survives, so `Place` plans towards it again.
    if (std::exchange(_agentType, agentType) != agentType) {
        _route->LeaveMesh();
    }
}

std::uint32_t NavMeshAgent::AreaMask() const {
    if (_areaMask) {
        return *_areaMask;
    }
    return _areas.empty() ? NavMeshFilter::AllAreas : NavMeshSettings::Get().AreaMask(_areas);
}

void NavMeshAgent::SetAreaMask(std::uint32_t areaMask) {
    // Compared with the mask in effect, whether it came from names or from an earlier call, so
    // setting an equal one keeps the path.
    if (areaMask != AreaMask()) {
        _areaMask = areaMask;
        _route->LeaveMesh();
    }
}

bool NavMeshAgent::IsOnNavMesh() {
    CatchUp();
    return _route->Mesh() != nullptr;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    if (!IsOnNavMesh()) {
        return false;
    }
    // Repeating the same destination while underway costs no new plan.
    if (!_isUnderway || _destination != destination) {
        _destination = destination;
        Plan();
    }
    return _route->Status() != NavMeshPathStatus::Invalid;
}

bool NavMeshAgent::HasDistanceLeft() {
    return IsOnNavMesh() && _isUnderway;
}

float NavMeshAgent::RemainingDistance() {
    std::vector<Vector3> corners;
    ReadCorners(corners);
    return PolylineLength(corners);
}

NavMeshPathStatus NavMeshAgent::PathStatus() {
    if (!IsOnNavMesh()) {
        return NavMeshPathStatus::Invalid;
    }
    // Without a destination there is nothing left to reach, which counts as complete.
    return _destination ? _route->Status() : NavMeshPathStatus::Complete;
}

void NavMeshAgent::ReadCorners(std::vector<Vector3>& corners) {
    corners.clear();
    if (HasDistanceLeft()) {
        _route->ReadCorners(corners);
    }
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (IsOnNavMesh() && IsFinite(offset)) {
        _route->MoveTowards(_route->Position() + offset);
        _waypoint.reset();
        WritePosition();
    }
}

void NavMeshAgent::Warp(const Vector3& position) {
    GetTransform().SetPosition(position);
    // The destination has to go before `CatchUp`, whose `Place` would otherwise plan a path to it
    // from the new position.
    _destination.reset();
    _isUnderway = false;
    // Off the mesh, `CatchUp` places the agent afresh instead of sliding it from its old spot.
    _route->LeaveMesh();
    CatchUp();
}

void NavMeshAgent::OnEnable() {
    PerEngine<NavMeshWorld>()._agents.emplace_back(this);
    CatchUp();
}

void NavMeshAgent::OnDisable() {
    std::erase(PerEngine<NavMeshWorld>()._agents, this);
    _route->LeaveMesh();
    _destination.reset();
    _isUnderway = _isStopped = false;
    _pace = _sidestep = 0.0f;
    _velocity = {};
}

Walker NavMeshAgent::AsWalker() const {
    return {GetTransform().Position(), _velocity, _radius, _height};
}

void NavMeshAgent::Advance(float deltaTime, std::span<const Walker> walkers, std::size_t self) {
    _velocity = {};
    // `HasDistanceLeft` comes first because it also catches up, which a stopped agent needs as
    // well.
    const bool walks = HasDistanceLeft() && !_isStopped;
    if (walks) {
        Walk(deltaTime, walkers, self);
    } else {
        _pace = _sidestep = 0.0f;
    }
    // A standing agent is written too while it has lag left. A lag of 1 is gone after 0.25
    // seconds.
    if (_route->Mesh() && (walks || _lag != Vectors::Zero)) {
        _lag = MoveTowards(_lag, Vectors::Zero, LagSpeed * deltaTime);
        WritePosition();
    }
    if (!Approximately(_velocity, Vectors::Zero)) {
        Transform& transform = GetTransform();
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(_velocity), _angularSpeed * deltaTime));
    }
}

void NavMeshAgent::Walk(float deltaTime, std::span<const Walker> walkers, std::size_t self) {
    _secondsToShortcut -= deltaTime;
    if (_secondsToShortcut <= 0.0f) {
        _secondsToShortcut = ShortcutInterval;
        _route->TakeShortcut();
        _waypoint.reset();
    }
    LookAhead();

    const Vector3 start = _route->MeshPosition();
    const Vector3 toWaypoint = Horizontal(*_waypoint - start);
    const Vector3 ahead = Normalized(toWaypoint);
    // Corners within a leg are taken at full pace; the infinite distance drops out of the minimum
    // below and clamps to a full sidestep.
    const float distanceToGo = _waypointEndsLeg ? Length(toWaypoint) : std::numeric_limits<float>::infinity();
    // The highest pace from which the agent can still brake to a halt in the distance left. With
    // an acceleration of 12 and 0.5 to go it is about 3.46.
    const float brakingPace = std::sqrt(2.0f * _acceleration * distanceToGo);
    _pace = std::max(0.0f, std::min({_speed, brakingPace, _pace + _acceleration * deltaTime}));

    _sidestep = MoveTowards(_sidestep, SidestepFor(walkers, self, ahead * _pace, distanceToGo),
                            SidestepChangePerSecond * deltaTime);
    const float sideways = _sidestep * WidestSidestep * Clamp01(distanceToGo / FinalApproach);
    float distance = _pace * deltaTime;
    // A step that would reach the waypoint is left to `WalkStraight`, which can turn the corner.
    if (sideways != 0.0f && distance < Length(toWaypoint)) {
        // Normalizing keeps the step's length. At a sideways share of 1.2, about 0.64 of it still
        // leads forwards.
        _route->MoveTowards(start + Normalized(ahead + Cross(Vectors::Up, ahead) * sideways) * distance);
        _waypoint.reset();
        // What a wall took from the sidestep is walked along the path instead.
        distance -= Length(Horizontal(_route->MeshPosition() - start));
    }
    WalkStraight(distance);
    // Measured from the ground actually covered, so walls reduce it and the sliding of `_lag` does
    // not count.
    _velocity = Horizontal(_route->MeshPosition() - start) / deltaTime;
}

void NavMeshAgent::WalkStraight(float distance) {
    // One step may pass several corners: with 0.1 to walk and a corner 0.03 away, 0.07 is left for
    // the next stretch. The limit ends the loop even if corners lie on top of one another.
    for (int corner = 0; corner < MostCornersInAStep; ++corner) {
        if (!_waypoint && distance < NegligibleLength) {
            return;
        }
        LookAhead();
        const Vector3 position = _route->MeshPosition();
        const Vector3 toWaypoint = Horizontal(*_waypoint - position);
        const float gap = Length(toWaypoint);
        // The end of a leg counts as reached a little early: 0.065 away is close enough for a step
        // of 0.06. Past this test `gap` exceeds `distance`, so the division below is by more than
        // 0.
        if (gap > distance + (_waypointEndsLeg ? ArrivalDistance : 0.0f)) {
            _route->MoveTowards(position + toWaypoint * (distance / gap));
            return;
        }
        // The waypoint is emptied as it is reached, which lets the next round look up the
        // following corner.
        _route->MoveTowards(*std::exchange(_waypoint, std::nullopt));
        if (_waypointEndsLeg) {
            // A leg that ends at a link is not the arrival; the agent stays underway.
            _isUnderway = _route->EndsAtLink();
            return;
        }
        distance -= gap;
    }
}

void NavMeshAgent::LookAhead() {
    if (!_waypoint) {
        const Route::Waypoint next = _route->NextWaypoint();
        _waypoint = next.position;
        _waypointEndsLeg = next.endsLeg;
    }
}

NavMeshFilter NavMeshAgent::Filter() const {
    NavMeshFilter filter(_agentType, AreaMask());
    const std::vector<NavArea>& areas = NavMeshSettings::Get().areas;
    // An area's number is its index in the settings, which must stay below
    // `NavMeshFilter::AreaCount`, the size of the cost table.
    for (int area = 0; area < std::ssize(areas); ++area) {
        filter.SetAreaCost(area, areas[area].cost);
    }
    return filter;
}

void NavMeshAgent::CatchUp() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const int revision = NavMeshWorld::Meshes().Revision();
    // The revision is stored even while off the mesh. This has to precede the placing below, since
    // `FollowMeshChange` may leave a replaced mesh and rely on being placed again at once.
    if (std::exchange(_meshRevision, revision) != revision && _route->Mesh()) {
        FollowMeshChange();
    }
    if (!_route->Mesh()) {
        _lag = {};
        if (Place(GetTransform().Position(), NavMeshSet::StartReach)) {
            WritePosition();
        }
    } else if (GetTransform().Position() != _writtenPosition) {
        FollowOutsideMove();
    }
}

void NavMeshAgent::FollowOutsideMove() {
    const Vector3 position = GetTransform().Position();
    _lag = {};
    _waypoint.reset();
    _route->MoveTowards(position);
    // Sliding is tried first since it keeps the path; placing plans anew. If both fail nothing is
    // written, and the object stays where it was put.
    if (Distance(_route->Position(), position) <= SlideTolerance || Place(position, NavMeshSet::StartReach)) {
        WritePosition();
    }
}

void NavMeshAgent::FollowMeshChange() {
    // Another pointer means that the mesh was rebuilt or dropped, not just carved.
    if (NavMeshWorld::Meshes().MeshOf(_agentType).get() != _route->Mesh()) {
        _route->LeaveMesh();
        return;
    }
    const bool endsShort = _destination && Length(Horizontal(_route->End() - *_destination)) > ArrivalDistance;
    // Even an intact path is planned again if it uses a link, is partial or ends away from the
    // destination, because the change may have removed the link or opened a better way.
    if (_route->IsIntact() && !_route->EndsAtLink() && _route->Status() != NavMeshPathStatus::Partial && !endsShort) {
        return;
    }
    // Starts from the agent's place without its lag, and looks as far as `GoalReach`, since a new
    // hole may have taken the ground around it.
    if (Place(_writtenPosition - _lag, NavMeshSet::GoalReach)) {
        // Keeps the object where it is for now. If it stands at x = 3 and its new place is x = 5,
        // the lag is -2 and shrinks to nothing in half a second.
        _lag = _writtenPosition - _route->Position();
    }
}

bool NavMeshAgent::Place(const Vector3& position, float reach) {
    // Cleared up front so that a failed placement leaves the agent without a path to walk; `Plan`
    // sets it again.
    _isUnderway = false;
    const std::shared_ptr<TiledMesh>& mesh = NavMeshWorld::Meshes().MeshOf(_agentType);
    if (!mesh || !_route->Place(mesh, Filter(), position, reach)) {
        return false;
    }
    if (_destination) {
        Plan();
    }
    return true;
}

void NavMeshAgent::Plan() {
    // `_destination` must be set here.
    _route->Plan(*_destination, NavMeshSet::GoalReach, NavMeshWorld::Meshes().Crossings());
    _waypoint.reset();
    _isUnderway = _route->EndsAtLink() || Distance(_route->End(), _route->MeshPosition()) > ArrivalDistance;
}

void NavMeshAgent::WritePosition() {
    GetTransform().SetPosition(_route->Position() + _lag);
    // Read back, since a parent's transform rounds it.
    _writtenPosition = GetTransform().Position();
}

}  // namespace switchback
