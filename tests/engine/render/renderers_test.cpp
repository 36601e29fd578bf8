/*
 * Checks meshes, sprites, lines, trails and particles by drawing them and reading colours back at
 * world positions. Most tests change one thing, take a new Snapshot and compare a point or a pixel
 * count. One unit covers 10 pixels, so a unit square counts 100. Particle tests also let game time
 * run and compare counts, events and speeds with values worked out by hand.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace switchback {

namespace {

using namespace Colors;

using RenderersTest = RenderTest;
using ParticleTest = RenderTest;

// The shape moves all four vertices by 4, so a weight of 50 out of 100 shifts the quad by 2. There
// is a single shape, which makes index 1 out of range.
TEST_F(RenderersTest, BlendShapesAndBonesMoveASkinnedMesh) {
    MeshData data = LoadResource<Mesh>("primitive:quad")->Data();
    data.blendShapes = {{.positions = std::vector(4, Vector3(4, 0, 0))}};
    data.skin.assign(4, {.bones = {0, 1}, .weights = {0.5f, 0.5f}});
    data.bindPoses.resize(2);
    const auto renderer = Make<SkinnedRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(data));
    EXPECT_THAT(Snapshot().At(0, 0), Shows(White));

    renderer->SetBlendShapeWeight(0, 50);
    EXPECT_THAT(Snapshot().At(2, 0), Shows(White));
    EXPECT_THROW(renderer->SetBlendShapeWeight(1, 50), ArgumentOutOfRangeError);

    const auto bone = SceneObject::Create("Bone");
    bone->GetTransform().SetPosition({0, 6, 0});
    // Each vertex hangs half on the bone at height 6 and half on the null one, which adds no
    // movement: 0.5 * 6 + 0.5 * 0 = 3. The blend shape still holds x at 2, and the count of 100
    // shows that the quad kept its size.
    renderer->SetBones({bone->GetTransform(), nullptr});
    const Snapshot screen;
    EXPECT_THAT(screen.At(2, 3), Shows(White));
    EXPECT_EQ(screen.Count(White), 100);
}

TEST_F(RenderersTest, AMeshThatWasDrawnShowsVerticesThatHaveSinceMovedOrTurned) {
    // Replacing the whole struct also drops the flat mode of the fixture, so the colour now
    // depends on the normal: the upright quad takes the equator's green, and normals that point up
    // take the sky's red.
    RenderSettings::Current() = {.ambientSkyColor = Red, .ambientEquatorColor = Green};
    const auto mesh = std::make_shared<Mesh>(LoadResource<Mesh>("primitive:quad")->Data());
    AddSquare(Vectors::Zero, White)->SetMesh(mesh);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));

    // The mesh has already been drawn once, so the edit has to reach what the renderer uses by
    // then. The square is scaled by 2, which turns a shift of 2 in the mesh into 4 in the world.
    for (Vector3& position : mesh->EditPositions()) {
        position.x += 2;
    }
    EXPECT_THAT(Snapshot().At(4, 0), Shows(Green));
    std::ranges::fill(mesh->EditNormals(), Vectors::Up);
    EXPECT_THAT(Snapshot().At(4, 0), Shows(Red));
}

// 400 by 200 pixels come out as 4 by 2 units, at 100 pixels to the unit. With the pivot in the
// lower left corner the centre lies at (2, 1). SVG counts y downwards, so the filled half is the
// upper one.
TEST_F(RenderersTest, ASpriteHasTheSizePivotAndBorderOfItsFileAndCanBeFlippedAndTinted) {
    Content::Provide("flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" data-pivot="0 0"
        data-border="1 2 3 4"><rect width="400" height="100" fill="#ffff00"/></svg>)");
    const auto renderer = Build(R"({"SpriteRenderer": {"sprite": "flag"}})")->Find<SpriteRenderer>();
    EXPECT_EQ(renderer->WorldBounds(), (Bounds{{2, 1, 0}, {4, 2, 0}}));
    EXPECT_EQ(renderer->GetSprite()->Border().top, 4);
    const Snapshot upright;
    EXPECT_THAT(upright.At(3, 1.5f), Shows(Yellow));
    EXPECT_THAT(upright.At(3, 0.5f), Shows(Black));

    // Flipping mirrors the sprite about its pivot, which moves it to negative x and y and puts the
    // filled half at the bottom. Cyan times yellow leaves green.
    renderer->SetFlip(true, true);
    renderer->SetColor(Cyan);
    EXPECT_THAT(Snapshot().At(-3, -1.5f), Shows(Green));
}

TEST_F(RenderersTest, ATextureShowsWhatWasLastWritten) {
    const auto glyphs = std::make_shared<Texture>(2, 1, PixelFormat::Coverage);
    AddMesh("quad", Vectors::Zero, Vector3(10), MakeMaterial(Red, "text"))->OwnMaterial().SetMainTexture(glyphs);
    EXPECT_EQ(Snapshot().Count(Red), 0);

    // Writes the right one of the two texels, which covers x from 0 to 5 on a quad 10 wide. The
    // snapshot before it has already drawn the empty texture, so the write must show up in one
    // that is in use.
    glyphs->Write(1, 0, 1, 1, std::array<std::uint8_t, 1>{255});
    EXPECT_THAT(Snapshot().At(4, 0), Shows(Red));
    EXPECT_THROW(glyphs->Write(2, 0, 1, 1, std::array<std::uint8_t, 1>{255}), ArgumentOutOfRangeError);
}

TEST_F(RenderersTest, AClosedLineHasSquareCornersAndNoFill) {
    const auto line = Build(R"({"scale": 3, "LineRenderer": {"points": [[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0]],
        "width": 1, "isClosed": true, "alignment": "Transform"}})")
                          ->Find<LineRenderer>();
    // The scale of 3 puts the corners at 3 units from the centre but leaves the width at 1. The
    // outline thus reaches from 2.5 to 3.5, which is 70 pixels across outside and 50 inside.
    EXPECT_EQ(Snapshot().Count(White), 70 * 70 - 50 * 50);

    // Opening the line removes the left side, from the last point back to the first. The two ends
    // are read 0.1 inside their edge, where the gradient has hardly left its first or last colour.
    line->SetClosed(false);
    line->SetColors(Red, Blue);
    const Snapshot open;
    EXPECT_THAT(open.At(-3, 0), Shows(Black));
    EXPECT_THAT(open.At(-2.9f, -3), Shows(Red));
    EXPECT_THAT(open.At(-2.9f, 3), Shows(Blue));
}

TEST_F(RenderersTest, ATrailFollowsItsObjectAndDiesAway) {
    const auto trail =
        Build(R"({"TrailRenderer": {"lifetime": 0.5, "width": 1, "widthOverLife": 1}})")->Find<TrailRenderer>();
    // The object goes from -4 to 4 in 60 frames, which is one second. A lifetime of half a second
    // keeps the last 4 units, from 0 to 4, so the trail shows at 2 and has gone at -2.
    for (int frame = 0; frame <= 60; ++frame) {
        trail->GetTransform().SetPosition({static_cast<float>(frame - 30) / 7.5f, 0, 0});
        Step();
    }
    const Snapshot screen;
    EXPECT_THAT(screen.At(2, 0), Shows(White));
    EXPECT_THAT(screen.At(-2, 0), Shows(Black));

    trail->Clear();
    EXPECT_EQ(Snapshot().Count(White), 0);
}

// The child plays along with its parent and draws nothing, but its particle lives for 2 seconds.
// The parent therefore still counts as playing after 1.5 seconds, and reports its end and
// deactivates its object by 2.5.
TEST_F(ParticleTest, ABurstFliesIsDrawnAndReportsItsEndOnceAfterItsChildren) {
    const auto effect = Build(R"({"ParticleSystem": {"playsOnEnable": false, "duration": 0.1, "atEnd": "Deactivate",
            "bursts": [{"count": 3}], "angle": 0, "speed": 4, "size": 1, "colors": [[0, "#ff0000"]]},
        "children": [{"ParticleSystem": {"playsOnEnable": false, "bursts": [{"count": 1}], "lifetime": 2, "size": 0}}]})")
                            ->Find<ParticleSystem>();
    int stops = 0;
    effect->Stopped().Subscribe(effect, [&] { ++stops; });
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play();
    RunFor(0.5f);
    EXPECT_EQ(effect->ParticleCount(), 3);
    // Speed 4 for half a second carries the burst 2 units, straight up at an angle of 0.
    EXPECT_THAT(Snapshot().At(0, 2), Shows(Red));

    RunFor(1);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(stops, 0);
    RunFor(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(effect->Owner().IsActiveSelf());
}

TEST_F(ParticleTest, ALoopEmitsAtItsRateWithinItsLimitWhileEmissionIsOn) {
    const auto effect =
        Build(R"({"ParticleSystem": {"loops": true, "duration": 0.5, "rate": 10, "bursts": [{"count": 1}],
        "lifetime": 100, "maxParticles": 30}})")
            ->Find<ParticleSystem>();
    RunFor(1.25f);
    // 1.25 seconds at a rate of 10 give 12 whole particles, and the loops that start at 0, 0.5 and
    // 1 second add a burst of one each. With a lifetime of 100, none has died.
    EXPECT_EQ(effect->ParticleCount(), 12 + 3);

    effect->SetEmissionEnabled(false);
    RunFor(1);
    effect->SetEmissionEnabled(true);
    Time::SetScale(0);
    // Neither the second without emission nor the one with time standing still may be made up for
    // later.
    RunFor(1);
    EXPECT_EQ(effect->ParticleCount(), 15);

    Time::SetScale(1);
    RunFor(5);
    EXPECT_EQ(effect->ParticleCount(), 30);
}

TEST_F(ParticleTest, ParticlesBounceOffCollidersAndReportTheirSpeed) {
    // The top of the floor is at -5. A fall of 5 units at 10 per second squared takes one second
    // and ends at a speed of 10, so 1.2 seconds hold one hit for each particle.
    const auto floor = Build(R"({"position": [0, -5.5, 0], "BoxCollider": {"size": [20, 1, 20]}})");
    const auto effect = Build(R"({"ParticleSystem": {"bursts": [{"count": 2}], "speed": 0, "lifetime": 5,
        "acceleration": [0, -10, 0], "collidesWith": "Everything", "reportsCollisions": true}})")
                            ->Find<ParticleSystem>();
    std::vector<float> speeds;
    effect->Collided().Subscribe(effect, [&](SceneObject& other, std::span<const ParticleHit> hits) {
        EXPECT_EQ(floor, &other);
        for (const ParticleHit& hit : hits) {
            speeds.push_back(Length(hit.velocity));
        }
    });
    RunFor(1.2f);
    EXPECT_THAT(speeds, testing::ElementsAre(testing::FloatNear(10, 0.3f), testing::FloatNear(10, 0.3f)));

    effect->SetReportsCollisions(false);
    RunFor(3);
    EXPECT_EQ(speeds.size(), 2);
    // Still above the floor, so switching off the reports has not switched off the collisions.
    EXPECT_GT(effect->WorldBounds().center.y, -5);
}

}  // namespace

}  // namespace switchback
