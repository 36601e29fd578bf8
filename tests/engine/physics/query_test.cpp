/*
 * Checks rays, sphere casts, overlaps, closest points and bounds against figures worked out by
 * hand or against each other. Colliders come from the fixture's helpers and are queried right
 * after they are made or changed, with no step between. Where points are random, the seed is
 * fixed. Several cases use scaled, turned or mirrored transforms, since that is where shape and
 * world space are easily confused.
 */
#include <random>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/geometry/primitives.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace switchback {
namespace {

using QueryTest = PhysicsFixture;

std::shared_ptr<Mesh> Octahedron() {
    using namespace Vectors;
    // Six tips and the centre, with no triangles. The hull has to be found from the points alone,
    // and the inner one must not matter.
    return std::make_shared<Mesh>(MeshData{.positions = {Right, Left, Up, Down, Forward, Back, Zero}});
}

TEST_F(QueryTest, RaysHitEveryKindOfShapeFromOutsideOnly) {
    const auto hull = MakeAt<MeshCollider>({30, 0, 0});
    hull->SetMesh(Octahedron());
    hull->SetIsConvex(true);
    const auto mirrored = MakeAt<MeshCollider>({50, 0, 0});
    mirrored->SetMesh(Grid(8));
    // Mirroring reverses the winding of the triangles, yet the surface must still face up.
    mirrored->GetTransform().SetLocalScale({-1, 1, 1});

    // Each case names a point on the surface by its offset from the collider, and the normal
    // there. On the sphere of radius 0.5, (0.3, 0.4) gives (0.6, 0.8); on the hull's face x + y +
    // z = 1 the point is (0.25, 0.5, 0.25).
    const struct {
        Ref<Collider> collider;
        float sideways;
        float top;
        Vector3 normal;
    } cases[] = {
        {MakeBox({0, 0, 0}, {2, 3, 2}), 0, 1.5f, Vectors::Up},
        {MakeAt<SphereCollider>({10, 0, 0}), 0.3f, 0.4f, {0.6f, 0.8f, 0}},
        {MakeAt<CapsuleCollider>({20, 0, 0}), 0, 1, Vectors::Up},
        {hull, 0.25f, 0.5f, Normalized(Vectors::One)},
        {mirrored, 1, 0, Vectors::Up},
    };
    for (const auto& [collider, sideways, top, normal] : cases) {
        const Vector3 spot =
            collider->GetTransform().Position() + Vector3(sideways, top, collider == hull ? sideways : 0);
        SCOPED_TRACE(spot.x);
        // The direction is 9 long, but the distance must come out in world units: 4.
        const auto hit = Physics::CastRay(spot + Vectors::Up * 4.0f, Vectors::Down * 9.0f, Infinity);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->distance, 4, 1e-3f);
        EXPECT_THAT(hit->point, IsNear(spot, 1e-3f));
        EXPECT_THAT(hit->normal, IsNear(normal, 1e-3f));
        EXPECT_FALSE(Physics::CastRay(spot + Vectors::Up * 4.0f, Vectors::Down, 3.99f));
        // From just below the surface neither direction may hit: a solid is not seen from inside,
        // nor the open grid from behind.
        EXPECT_FALSE(Physics::CastRay(spot + Vectors::Down * 0.1f, Vectors::Down, 9));
        EXPECT_FALSE(Physics::CastRay(spot + Vectors::Down * 0.1f, Vectors::Up, 9));
    }
    EXPECT_FALSE(Physics::CastRay({0, 5, 0}, Vectors::Zero, 9));
}

TEST_F(QueryTest, MasksAndTheTriggerRuleChooseAmongHitsWhichComeNearestFirst) {
    // Made out of order, so that the order of creation can't pass for the order of distance.
    const auto far = MakeBox({0, 0, 9}, Vectors::One);
    const auto near = MakeBox({0, 0, 3}, Vectors::One);
    const auto middle = MakeBox({0, 0, 6}, Vectors::One);
    near->SetIsTrigger(true);
    const int ground = Layers::Index("Terrain.Ground");
    far->Owner().SetLayer(ground);

    EXPECT_EQ(Physics::CastRay({}, Vectors::Forward, 20)->collider, near);
    EXPECT_EQ(Physics::CastRay({}, Vectors::Forward, 20, LayerMask::Everything(), Triggers::Ignore)->collider, middle);
    EXPECT_EQ(Physics::CastRay({}, Vectors::Forward, 20, LayerMask::Of(ground))->collider, far);

    // Room for two of the three boxes on the ray: the nearest two have to be kept, not the first
    // two found.
    std::array<RayHit, 2> hits;
    ASSERT_EQ(Physics::CastRayThrough({}, Vectors::Forward, 20, hits), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);

    near->GetTransform().SetPosition({5, 0, 0});
    middle->SetEnabled(false);
    EXPECT_EQ(Physics::CastRay({}, Vectors::Forward, 20)->collider, far) << "no step is needed to see changes";
}

TEST_F(QueryTest, ASphereCatchesAnEdgeThatARayMisses) {
    // The box's edge runs along z at x = 0 and y = 0, so a ray at x = 0.3 would pass it by.
    MakeBox({-1, -1, 0}, {2, 2, 2});
    const auto hit = Physics::CastSphere({0.3f, 3, 0}, 0.5f, Vectors::Down, 5);
    ASSERT_TRUE(hit);
    // On contact the centre is 0.3 beside the edge and √(0.25 - 0.09) = 0.4 above it, so it has
    // moved 3 - 0.4. The normal is (0.3, 0.4) / 0.5.
    EXPECT_NEAR(hit->distance, 2.6f, 1e-3f);
    EXPECT_THAT(hit->normal, IsNear(Vector3(0.6f, 0.8f, 0), 1e-3f));
    EXPECT_FALSE(Physics::CastSphere({0.51f, 3, 0}, 0.5f, Vectors::Down, 5));
    EXPECT_FALSE(Physics::CastSphere({-1, 0.3f, 0}, 0.5f, Vectors::Down, 5)) << "it starts inside";
}

TEST_F(QueryTest, OverlapsAgreeWithClosestPoints) {
    const auto hull = MakeAt<MeshCollider>({});
    hull->SetMesh(Octahedron());
    hull->SetIsTrigger(true);
    const auto surface = MakeAt<MeshCollider>({});
    surface->SetMesh(Grid(6));
    // The second box has no height, so a flat shape is covered too.
    const std::vector<Ref<Collider>> colliders = {MakeBox({}, {3, 1, 2}), MakeBox({}, {3, 0, 2}),
                                                  MakeAt<CapsuleCollider>({}), hull, surface};
    const Vector3 center(40, 10, 150);
    for (const Ref<Collider>& collider : colliders) {
        // The uneven scale and the place far from the origin test the way into the shape's space
        // and back.
        collider->GetTransform().SetLocalPose(center, FromEuler(20, 50, 10), {1, 2, 1.5f});
    }

    std::mt19937 generator(1);
    std::uniform_real_distribution<float> offset(-3, 3);
    for (int trial = 0; trial < 300; ++trial) {
        // Braces fix the order of the three draws; in a call with parentheses it would be left
        // open.
        const Vector3 point = center + Vector3{offset(generator), offset(generator), offset(generator)};
        // Holds more than the five colliders, so none is left out for want of room. It starts
        // empty in each trial.
        std::array<Ref<Collider>, 8> found;
        Physics::FindInSphere(point, 1, found);
        for (const Ref<Collider>& collider : colliders) {
            const float distance = Distance(collider->ClosestPoint(point), point);
            // So close to the radius, rounding may decide either way, and such points are skipped.
            if (std::abs(distance - 1) > 0.005f) {
                // The flag counts as 0 or 1, so a collider within reach must be listed exactly
                // once.
                EXPECT_EQ(std::ranges::count(found, collider), distance < 1) << trial << " " << collider.Id();
            }
        }
    }
}

TEST_F(QueryTest, BoundsAndTrianglesFollowTheParentsEvenWhileDisabled) {
    // The quarter turn swaps x and z and the scale doubles: the box of (1, 2, 3) becomes (6, 4, 2)
    // and the capsule's height of 3 becomes 6.
    const Ref<SceneObject> parent = Build(R"({"position": [10, 0, 0], "rotation": 90, "scale": 2, "children": [
        {"BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 3], "enabled": false}},
        {"position": [0, 0, 1], "CapsuleCollider": {"radius": 0.5, "height": 3}}]})");
    const auto colliders = parent->FindAllInChildren<Collider>();
    EXPECT_THAT(colliders[0]->WorldBounds().center, IsNear(Vector3(10, 2, 0), 1e-4f));
    EXPECT_THAT(colliders[0]->WorldBounds().size, IsNear(Vector3(6, 4, 2), 1e-4f));
    EXPECT_THAT(colliders[1]->WorldBounds().size, IsNear(Vector3(2, 6, 2), 1e-4f));

    // The colliders themselves aren't touched; moving the parent has to be enough.
    parent->GetTransform().SetPosition({0, 5, 0});
    for (const Ref<Collider>& collider : colliders) {
        std::vector<Vector3> corners;
        collider->AppendWorldTriangles(corners);
        // Twelve triangles of three corners are the least that a box needs.
        ASSERT_GE(corners.size(), 36u);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Triangle face{corners[i], corners[i + 1], corners[i + 2]};
            // Both shapes are convex, so an outward face points away from the centre of the
            // bounds.
            EXPECT_GT(Dot(face.AreaNormal(), face.a - collider->WorldBounds().center), 0.01f) << "faces outwards";
            EXPECT_THAT(collider->ClosestPoint(face.a), IsNear(face.a, 1e-3f));
        }
    }
}

}  // namespace
}  // namespace switchback
