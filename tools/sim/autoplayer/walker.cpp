#include "sim/autoplayer/walker.h"

#include "engine/math/quaternion.h"
#include "engine/scene/time.h"
#include "navigation/service/navigation.h"

namespace switchback {
namespace {

constexpr double ReplanSeconds = 0.5;
constexpr double StalePlanSeconds = 4;
constexpr float OnMeshDistance = 0.5f;
constexpr float CornerReach = 0.3f;
constexpr float SampleDistance = 4;

constexpr double ProgressSeconds = 0.8;
constexpr float LeastProgress = 0.5f;
constexpr double SidestepSeconds = 0.35;
/// Tried in turn. The wide ones get round things; the narrow ones face a ledge or a shore squarely, to hop onto it.
constexpr std::array SidestepDegrees{-30.0f, 80.0f, -80.0f, 30.0f};

bool IsOnMesh(Vector3 position) {
    NavMeshHit hit;
    return Navigation::Instance().SamplePosition(position, hit, NavigatorSize::Small, false, OnMeshDistance);
}

/// Leaves the path without corners when there is no way.
void FindWay(Vector3 from, Vector3 to, NavMeshPath& path) {
    const Navigation& navigation = Navigation::Instance();
    const auto onMesh = [&](Vector3 point) {
        return navigation.SamplePosition(point, NavigatorSize::Small, false, SampleDistance);
    };
    if (!navigation.CalculatePath(onMesh(from), onMesh(to), path, NavigatorSize::Small, false)) {
        path.corners.clear();
    }
}

}  // namespace

float LengthOfWay(Vector3 from, Vector3 to) {
    NavMeshPath path;
    FindWay(from, to, path);
    return std::max(PolylineLength(path.corners), Distance(from, to));
}

Vector3 Walker::Steer(Vector3 position, Vector3 destination) {
    // From a lift or from the air, a new plan would lead back to the ledge that has just been left.
    const double planAge = Time::Now() - _planTime;
    if (destination != _destination || planAge > StalePlanSeconds || (planAge > ReplanSeconds && IsOnMesh(position))) {
        Plan(position, destination);
    }
    const auto& corners = _path.corners;
    while (_nextCorner < corners.size() && Length(Horizontal(corners[_nextCorner] - position)) < CornerReach) {
        ++_nextCorner;
    }
    const Vector3 direction = (_nextCorner < corners.size() ? corners[_nextCorner] : destination) - position;

    WatchProgress(position);
    return Time::Now() < _sidestepEnd ? FromYaw(SidestepDegrees[_sidestep]) * direction : direction;
}

void Walker::Plan(Vector3 position, Vector3 destination) {
    FindWay(position, destination, _path);
    // The mesh keeps clear of walls, so its last corner may lie short of the destination.
    if (!_path.corners.empty() && Distance(_path.corners.back(), destination) < CornerReach) {
        _path.corners.pop_back();
    }
    _nextCorner = 1;
    _destination = destination;
    _planTime = Time::Now();
}

void Walker::WatchProgress(Vector3 position) {
    const double elapsed = Time::Now() - _checkpointTime;
    if (elapsed < ProgressSeconds) {
        return;
    }
    const bool hasWalkedThroughout = elapsed < 2 * ProgressSeconds;
    if (hasWalkedThroughout && Distance(position, _checkpoint) < LeastProgress) {
        _sidestepEnd = Time::Now() + SidestepSeconds;
        _sidestep = (_sidestep + 1) % SidestepDegrees.size();
    }
    _checkpoint = position;
    _checkpointTime = Time::Now();
}

}  // namespace switchback
