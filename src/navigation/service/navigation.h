#pragma once

#include <array>
#include <deque>
#include <span>
#include <string_view>

#include "engine/navmesh/nav_mesh_filter.h"
#include "engine/navmesh/nav_mesh_path.h"
#include "engine/navmesh/nav_mesh_source.h"
#include "engine/scene/layers.h"
#include "foundation/scene/singleton.h"
#include "navigation/navigators/navigator_size.h"

namespace switchback {

class Navigator;

/// The areas of the navigation settings that code asks for by name.
namespace NavigationAreas {
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view GroundSlow = "GroundSlow";
inline constexpr std::string_view Flight = "Flight";
}  // namespace NavigationAreas

/// A navigator that has its path worked out in the service's frame step rather than at once.
class IPathRequester {
public:
    virtual ~IPathRequester() = default;
    virtual void EvaluatePathfinding() = 0;
};

/// Builds the level's navigation meshes and answers queries on them. It is enabled exactly while they exist, which
/// is what everybody waits for before sending a character anywhere.
class Navigation : public Singleton<Navigation> {
public:
    static constexpr SingletonOptionsAttribute SingletonOptions{"NAVIGATION"};

    /// Flight queries work this far above the positions they are given.
    static constexpr float FlightAltitude = 15.0f;
    static constexpr float DefaultSampleDistance = 20.0f;

    /// Builds a mesh for each size from the colliders under `root`, in place of any earlier ones. Only the space that
    /// the colliders' renderers and the world's origin span is used, and nothing below `minAltitude`.
    void Build(const Transform& root, LayerMask includedLayerMask, std::span<const NavMeshSource> extraBuildSources,
               float minAltitude);
    void Clear();

    float GetAgentRadius(NavigatorSize size) const;
    int GetAgentTypeID(NavigatorSize size) const;
    /// The copy shares its cost table with the service's own filter.
    NavMeshFilter GetQueryFilter(NavigatorSize agentRadiusType, bool isFlight) const;

    /// The nearest point of the mesh; the position itself when there is none within reach, or no mesh yet.
    Vector3 SamplePosition(const Vector3& position, const Navigator& navigator,
                           float maxDistance = DefaultSampleDistance) const;
    Vector3 SamplePosition(const Vector3& position, NavigatorSize size, bool isFlying, float maxDistance) const;

    bool SamplePosition(const Vector3& position, NavMeshHit& hit, const Navigator& navigator) const;
    bool SamplePosition(const Vector3& position, NavMeshHit& hit, NavigatorSize size, bool isFlying,
                        float maxDistance) const;

    /// True for a complete and for a partial path.
    bool CalculatePath(const Navigator& navigationAgent, const Vector3& targetPosition, NavMeshPath& path);
    bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshPath& path,
                       NavigatorSize size, bool isFlying) const;
    /// The next call overwrites the result.
    const NavMeshPath& CalculatePath(const Navigator& navigationAgent, const Vector3& targetPosition);

    /// Served in the next frame step, once for each request.
    void RequestCalculation(const Ref<IPathRequester>& navigationAgent);

    /// The parents of the navigators' move targets and of their carving obstacles.
    const Ref<Transform>& TargetsTransform() const { return _targetsTransform; }
    void SetTargetsTransform(const Ref<Transform>& transform) { _targetsTransform = transform; }
    const Ref<Transform>& ObstaclesTransform() const { return _obstaclesTransform; }
    void SetObstaclesTransform(const Ref<Transform>& transform) { _obstaclesTransform = transform; }

    /// Early, so that the navigators of a scene find the service set up.
    int StepOrder() const override { return -100; }

protected:
    void OnAwake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr int SizeCount = 3;

    std::array<NavMeshFilter, SizeCount> _groundFilters;
    std::array<NavMeshFilter, SizeCount> _flightFilters;
    NavMeshPath _path;
    std::deque<Ref<IPathRequester>> _requestedCalculations;
    Ref<Transform> _targetsTransform;
    Ref<Transform> _obstaclesTransform;
};

}  // namespace switchback
