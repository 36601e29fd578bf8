/*
 * Walks a Route along the borders of all polygons in a cluttered mesh and measures how far it
 * strays from the point it was sent to. Borders are the hard case, as a point there belongs to
 * more than one polygon or lies on the rim of the mesh.
 */
#include "engine/navmesh/detail/route.h"

#include "engine/navmesh/nav_mesh_world.h"
#include "support/engine_test.h"
#include "support/nav_mesh_shapes.h"

namespace switchback {
namespace {

using RouteTest = EngineTest;

std::vector<std::pair<Vector3, Vector3>> PolygonEdges(const dtNavMesh& mesh) {
    std::vector<std::pair<Vector3, Vector3>> edges;
    for (int index = 0; index < mesh.getMaxTiles(); ++index) {
        const dtMeshTile& tile = *mesh.getTile(index);
        // Unused tile slots have no header and count as having no polygons.
        for (const dtPoly& polygon : std::span(tile.polys, tile.header ? tile.header->polyCount : 0)) {
            const auto corner = [&](int number) {
                // Vertices are stored as flat triples of floats. The remainder leads from the last
                // corner back to the first, which closes the outline.
                const float* values = &tile.verts[3 * polygon.verts[number % polygon.vertCount]];
                return Vector3(values[0], values[1], values[2]);
            };
            for (int number = 0; number < polygon.vertCount; ++number) {
                edges.emplace_back(corner(number), corner(number + 1));
            }
        }
    }
    return edges;
}

TEST_F(RouteTest, NoStepAlongTheEdgeOfAPolygonGoesAstray) {
    std::vector<NavMeshSource> sources = {Floor({}, 30, 30)};
    for (int i = 0; i < 25; ++i) {
        // A grid of five by five blocks, each turned differently, gives many slanted, narrow
        // polygons.
        sources.push_back(Block({i % 5 * 5.3f - 11, 0, i / 5 * 4.7f - 9}, {2, 5, 1}, FromYaw(i * 37)));
    }
    NavMeshWorld::Meshes().Build(std::span(NavMeshSettings::Get().agentTypes).first(1), sources, {{}, Vector3(100)});
    const std::shared_ptr<TiledMesh> mesh = NavMeshWorld::Meshes().MeshOf(0);

    Route route;
    float worstMiss = 0;
    for (const auto& [from, to] : PolygonEdges(mesh->Polygons())) {
        ASSERT_TRUE(route.Place(mesh, {}, from, 1));
        for (int step = 1; step <= 50; ++step) {
            const Vector3 goal = Lerp(from, to, step / 50.0f);
            // The route is placed once per edge, so a step that strays also spoils the start of
            // the next one.
            route.MoveTowards(goal);
            worstMiss = std::max(worstMiss, Length(Horizontal(route.Position() - goal)));
        }
    }
    EXPECT_LT(worstMiss, 0.2f) << "a step may fall short, but none is that long";
}

}  // namespace
}  // namespace switchback
