/*
 * Answers position and path queries against the shared navigation meshes, for three agent sizes
 * that either walk or fly. `OnAwake` prepares one ground and one flight filter per size, and
 * `Build` makes the meshes from the level and enables the service. Flying queries are lifted by
 * `FlightAltitude` on their way to the meshes. Path requests are queued and worked off in
 * `OnFrame`.
 */
#include "navigation/service/navigation.h"

#include <fmt/format.h>

#include "engine/navmesh/nav_mesh_world.h"
#include "navigation/navigators/navigator.h"
#include "navigation/service/level_geometry.h"

namespace switchback {
namespace {

/// The area whose cost a navigator's `SlowCost` replaces.
constexpr int SlowCostArea = 1;

Vector3 AtTravelHeight(const Vector3& position, bool isFlying) {
    return isFlying ? position + Vectors::Up * Navigation::FlightAltitude : position;
}

}  // namespace

void Navigation::Build(const Transform& root, LayerMask includedLayerMask,
                       std::span<const NavMeshSource> extraBuildSources, float minAltitude) {
    // The bounds come from the level alone; extra sources add geometry but do not enlarge the
    // built volume.
    LevelGeometry level = CollectLevelGeometry(root, includedLayerMask);
    level.sources.insert(level.sources.end(), extraBuildSources.begin(), extraBuildSources.end());

    Vector3 bottom = level.bounds.Min();
    // Cuts off what lies too deep: a level reaching down to -30 with a minimum altitude of -10 is
    // built from -10 upwards.
    bottom.y = std::max(bottom.y, minAltitude);
    // The top is raised so that the height at which flying queries are made lies inside the
    // volume.
    const Bounds bounds = Bounds::FromMinMax(bottom, level.bounds.Max() + Vectors::Up * FlightAltitude);

    NavMeshWorld::Meshes().Build(NavMeshSettings::Get().agentTypes, level.sources, bounds);
    SetEnabled(true);
}

void Navigation::Clear() {
    NavMeshWorld::Meshes().Clear();
    SetEnabled(false);
}

float Navigation::GetAgentRadius(NavigatorSize size) const {
    return NavMeshSettings::Get().AgentType(static_cast<int>(size)).radius;
}

int Navigation::GetAgentTypeID(NavigatorSize size) const {
    const int index = static_cast<int>(size);
    NavMeshSettings::Get().AgentType(index);
    return index;
}

NavMeshFilter Navigation::GetQueryFilter(NavigatorSize agentRadiusType, bool isFlight) const {
    const int index = static_cast<int>(agentRadiusType);
    // An enum can hold a value outside its named ones through a cast, and that would index past
    // the filter arrays.
    if (index < 0 || index >= SizeCount) {
        throw ArgumentOutOfRangeError(fmt::format("agentRadiusType is out of range: {}", index));
    }
    return isFlight ? _flightFilters[index] : _groundFilters[index];
}

Vector3 Navigation::SamplePosition(const Vector3& position, const Navigator& navigator, float maxDistance) const {
    return SamplePosition(position, navigator.Size(), navigator.IsFlying(), maxDistance);
}

// Gives a position in every case. A disabled service returns the input untouched, without the
// flight height; a failed search returns the input at travel height.
Vector3 Navigation::SamplePosition(const Vector3& position, NavigatorSize size, bool isFlying,
                                   float maxDistance) const {
    if (!Enabled()) {
        return position;
    }
    NavMeshHit hit;
    return SamplePosition(position, hit, size, isFlying, maxDistance) ? hit.position
                                                                      : AtTravelHeight(position, isFlying);
}

bool Navigation::SamplePosition(const Vector3& position, NavMeshHit& hit, const Navigator& navigator) const {
    return SamplePosition(position, hit, navigator.Size(), navigator.IsFlying(), DefaultSampleDistance);
}

// The lift happens here and in `CalculatePath`, so callers pass unlifted positions; one already at
// flight height would be raised twice.
bool Navigation::SamplePosition(const Vector3& position, NavMeshHit& hit, NavigatorSize size, bool isFlying,
                                float maxDistance) const {
    return NavMeshWorld::Meshes().SamplePosition(AtTravelHeight(position, isFlying), hit, maxDistance,
                                                 GetQueryFilter(size, isFlying));
}

bool Navigation::CalculatePath(const Navigator& navigationAgent, const Vector3& targetPosition, NavMeshPath& path) {
    const bool isFlying = navigationAgent.IsFlying();
    // The cost has to be in place before the path is calculated. Flying navigators skip this, as
    // their filter covers only the flight area.
    if (!isFlying) {
        // The cost table is shared, so this also holds for later queries between two positions.
        GetQueryFilter(navigationAgent.Size(), false).SetAreaCost(SlowCostArea, navigationAgent.SlowCost());
    }
    return CalculatePath(navigationAgent.Position(), targetPosition, path, navigationAgent.Size(), isFlying);
}

bool Navigation::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshPath& path,
                               NavigatorSize size, bool isFlying) const {
    return NavMeshWorld::Meshes().CalculatePath(AtTravelHeight(sourcePosition, isFlying),
                                                AtTravelHeight(targetPosition, isFlying),
                                                GetQueryFilter(size, isFlying), path);
}

// The returned path is a member that the next call of this overload overwrites, so copy it to keep
// it. The success flag is dropped here; check the path's status instead.
const NavMeshPath& Navigation::CalculatePath(const Navigator& navigationAgent, const Vector3& targetPosition) {
    CalculatePath(navigationAgent, targetPosition, _path);
    return _path;
}

// Requests are not merged: a requester queued twice is evaluated twice.
void Navigation::RequestCalculation(const Ref<IPathRequester>& navigationAgent) {
    _requestedCalculations.push_back(navigationAgent);
}

void Navigation::OnAwake() {
    // Stays disabled until `Build` has produced meshes.
    SetEnabled(false);
    for (const auto& [name, holder] :
         {std::pair("[Targets]", &_targetsTransform), {"[Obstacles]", &_obstaclesTransform}}) {
        *holder = SceneObject::Create(name)->GetTransform();
        (*holder)->SetParent(GetTransform());
    }

    const NavMeshSettings& settings = NavMeshSettings::Get();
    const int slowArea = settings.AreaIndex(NavigationAreas::GroundSlow);
    const std::uint32_t groundMask =
        NavMeshFilter::AreaBit(settings.AreaIndex(NavigationAreas::Ground)) | NavMeshFilter::AreaBit(slowArea);
    const std::uint32_t flightMask = NavMeshFilter::AreaBit(settings.AreaIndex(NavigationAreas::Flight));
    // The loop index serves as both the agent type and the array slot, so the numbering of
    // `NavigatorSize` has to match the order of agent types in the settings.
    for (int size = 0; size < SizeCount; ++size) {
        _groundFilters[size] = NavMeshFilter(size, groundMask);
        _flightFilters[size] = NavMeshFilter(size, flightMask);
        _groundFilters[size].SetAreaCost(slowArea, settings.areas[slowArea].cost);
        _flightFilters[size].SetAreaCost(slowArea, settings.areas[slowArea].cost);
    }
}

void Navigation::OnDestroy() {
    // The meshes are shared, so a surplus instance must not clear them when it is destroyed.
    if (!IsNotTheSingletonInstance()) {
        NavMeshWorld::Meshes().Clear();
    }
    Singleton::OnDestroy();
}

void Navigation::OnFrame() {
    // Empties the queue completely, including requests added while it runs. A requester that
    // queues itself again on each evaluation would keep this loop from ending.
    while (!_requestedCalculations.empty()) {
        // Taken out and popped before the call, so the queue is consistent if the evaluation adds
        // to it. Requesters destroyed while waiting are skipped.
        const Ref<IPathRequester> requester = std::move(_requestedCalculations.front());
        _requestedCalculations.pop_front();
        if (requester) {
            requester->EvaluatePathfinding();
        }
    }
}

}  // namespace switchback
