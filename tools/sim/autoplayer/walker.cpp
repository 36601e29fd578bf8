#include "sim/autoplayer/walker.h"

#include "engine/math/quaternion.h"
#include "engine/scene/time.h"
#include "navigation/service/navigation.h"

namespace switchback {
namespace {

constexpr double ReplanSeconds = 0.5;
constexpr float CornerReach = 0.3f;
constexpr float SampleDistance = 4;

constexpr double ProgressSeconds = 0.8;
constexpr float LeastProgress = 0.5f;
constexpr double SidestepSeconds = 0.35;

}  // namespace

Vector3 Walker::Steer(Vector3 position, Vector3 destination) {
    if (destination != _destination || Time::Now() > _planTime + ReplanSeconds) {
        Plan(position, destination);
    }
    const auto& corners = _path.corners;
    while (_nextCorner < corners.size() && Length(Horizontal(corners[_nextCorner] - position)) < CornerReach) {
        ++_nextCorner;
    }
    const Vector3 direction = (_nextCorner < corners.size() ? corners[_nextCorner] : destination) - position;

    WatchProgress(position);
    return Time::Now() < _sidestepEnd ? FromYaw(_sidestepDegrees) * direction : direction;
}

void Walker::Plan(Vector3 position, Vector3 destination) {
    const Navigation& navigation = Navigation::Instance();
    const auto onMesh = [&](Vector3 point) {
        return navigation.SamplePosition(point, NavigatorSize::Small, false, SampleDistance);
    };
    if (!navigation.CalculatePath(onMesh(position), onMesh(destination), _path, NavigatorSize::Small, false)) {
        _path.corners.clear();
    }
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
        _sidestepDegrees = -_sidestepDegrees;
    }
    _checkpoint = position;
    _checkpointTime = Time::Now();
}

}  // namespace switchback
