/*
 * Walks a level's object tree and turns its colliders into sources for building navigation meshes.
 * `Collector` does the whole walk in its constructor and `Take` moves the result out, so it serves
 * for one collection.
 */
#include "navigation/service/level_geometry.h"

#include <set>

#include "engine/navmesh/nav_mesh_obstacle.h"
#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "navigation/service/navigation.h"
#include "navigation/service/navigation_markers.h"

namespace switchback {
namespace {

class Collector {
public:
    Collector(const SceneObject& root, LayerMask layers)
        : _layers(layers), _area(NavMeshSettings::Get().AreaIndex(NavigationAreas::Ground)) {
        // Pit grounds are gathered before the walk, which may reach a ground before the pit that
        // names it.
        for (const Ref<NavigationPit>& pit : root.FindAllInChildren<NavigationPit>()) {
            _pitGrounds.insert(pit->GroundTransform().Id());
        }
        Visit(root);
    }

    LevelGeometry Take() { return std::move(_level); }

private:
    void Visit(const SceneObject& object) {
        // Returning here drops the whole subtree, not just this object.
        if (!object.IsActiveInHierarchy() || IsLeftOut(object)) {
            return;
        }
        // The layer test covers only this object's own colliders; children on included layers are
        // still visited.
        if (_layers.Contains(object.Layer())) {
            for (const Ref<Collider>& collider : object.FindAll<Collider>()) {
                if (collider->Enabled() && !collider->IsTrigger()) {
                    Add(*collider);
                }
            }
        }
        for (const Ref<Transform>& child : object.GetTransform().Children()) {
            Visit(child->Owner());
        }
    }

    bool IsLeftOut(const SceneObject& object) const {
        return object.Find<NavMeshObstacle>() || object.Find<NavigationIgnore>() ||
               _pitGrounds.contains(object.GetTransform().Id());
    }

    void Add(const Collider& collider) {
        const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
        NavMeshSource& source = _level.sources.emplace_back();
        // Only a non-convex mesh is treated as a bare surface; every other collider counts as a
        // solid body.
        source.kind =
            meshCollider && !meshCollider->IsConvex() ? NavMeshSource::Kind::Surface : NavMeshSource::Kind::Solid;
        source.area = _area;
        collider.AppendWorldTriangles(source.vertices);

        // Bounds come from renderers, so a collider without one on or below its object adds
        // triangles but does not widen them.
        for (const Ref<MeshRenderer>& renderer : collider.Owner().FindAllInChildren<MeshRenderer>()) {
            _level.bounds.Encapsulate(renderer->WorldBounds());
        }
    }

    LayerMask _layers;
    int _area;
    std::set<ObjectId> _pitGrounds;
    LevelGeometry _level;
};

}  // namespace

LevelGeometry CollectLevelGeometry(const Transform& root, LayerMask layers) {
    return Collector(root.Owner(), layers).Take();
}

}  // namespace switchback
