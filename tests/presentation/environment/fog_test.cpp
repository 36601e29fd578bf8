/*
 * Covers the rolling fog sheet, the modifiers that press it down, the fog that tracks the camera,
 * and the fog bank around the player. Sheet tests read mesh vertices directly and take a snapshot
 * from above to see whether the fog really shows. Modifiers act through a static Apply that sums
 * over those enabled in the scene, so tests must remove their own before building others. The bank
 * tests compare material alpha with the player's height.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "presentation/environment/dynamic_fog_height_modifier.h"
#include "presentation/environment/fog_transition.h"
#include "presentation/stage_fixture.h"
#include "support/game_test.h"

namespace switchback {

namespace {

using FogTest = StageTest;

TEST_F(FogTest, TheSheetRollsWithinItsWaveHeightAndIsSeen) {
    Camera::Main()->GetTransform().SetPositionAndRotation({0, 20, 0}, FromEuler(90, 0, 0));
    const auto sheet =
        Build(R"({"template": "templates/environment/fog_sheet", "position": [0, 7, 0]})")->Find<MeshRenderer>();
    Step();
    // A copy, because the mesh is rewritten in place while the sheet rolls. The later reference
    // follows those changes and is read again after each clearing is built.
    const MeshData before = sheet->GetMesh()->Data();
    RunFor(1);
    const MeshData& after = sheet->GetMesh()->Data();

    // The grid has 21 * 21 = 441 vertices and 20 * 20 cells, and six indices per cell make 2400.
    ASSERT_EQ(after.positions.size(), 441);
    EXPECT_EQ(after.indices.size(), 2400);
    EXPECT_NE(after.positions, before.positions);
    // Index 22 is row 1, column 1. With a spacing of 2.4 and edges at 24 from the centre, that is
    // one step in from the corner.
    EXPECT_THAT(Horizontal(after.positions[22]), IsNear(Vector3(-21.6f, 0, -21.6f)));
    // The sheet stands at height 7 and its waves rise up to 2 above that, never below it.
    EXPECT_GE(sheet->WorldBounds().Min().y, 7);
    EXPECT_LE(sheet->WorldBounds().Max().y, 9);
    EXPECT_GT(Snapshot().At(0, 0).b, 0.5f);

    // Pressed down, the sheet opens up rather than showing a dip.
    Build(R"({"template": "templates/environment/fog_clearing"})");
    Step();
    // Index 220 is 10 * 21 + 10, the vertex in the middle of the sheet.
    EXPECT_LT(after.positions[220].y, -1.5f);
    EXPECT_LT(Snapshot().At(0, 0).b, 0.1f);

    // One that stands off the sheet still reaches its edge.
    Build(
        R"({"template": "templates/environment/fog_clearing", "position": [30, 0, 0], "with": {"radius": 8, "depth": 10}})");
    Step();
    // Index 230 ends the middle row, at x = 24. The clearing at 30 with radius 8 reaches in to 22,
    // so this vertex has to dip.
    EXPECT_LT(after.positions[230].y, 0);
}

// The sheet asks each modifier only about the points near it, which must come to what asking every one gives.
TEST_F(FogTest, TheSheetTakesEveryModifierThatReachesItHoweverItIsTurned) {
    for (const float yaw : {0.0f, 30.0f}) {
        SCOPED_TRACE(yaw);
        // Zero wave speed holds the sheet still, so a height that differs from the bare copy comes
        // from the clearings alone.
        const auto sheet = Build(fmt::format(R"({{"template": "templates/environment/fog_sheet", "position": [3, 7, -2],
            "rotation": {}, "DynamicFog": {{"_waveSpeed": [0, 0]}}}})",
                                             yaw))
                               ->Find<MeshRenderer>();
        Step();
        const std::vector<Vector3> bare = sheet->GetMesh()->Data().positions;
        std::vector<Ref<SceneObject>> clearings;
        // At yaw 0 the sheet spans x from -21 to 27 and z from -26 to 22. The clearings lie at its
        // centre, overlapping that one, on a corner, 4 beyond an edge but within reach, and too
        // far away to touch it.
        for (const auto& [x, z, radius] :
             {std::tuple(3.0f, -2.0f, 6.0f), std::tuple(6.0f, 0.0f, 4.0f), std::tuple(-21.0f, 22.0f, 3.5f),
              std::tuple(31.0f, -2.0f, 7.5f), std::tuple(-40.0f, 0.0f, 3.0f)}) {
            clearings.push_back(Build(fmt::format(
                R"({{"template": "templates/environment/fog_clearing", "position": [{}, 0, {}], "with": {{"radius": {}}}}})",
                x, z, radius)));
        }
        Step();

        const std::vector<Vector3>& lifted = sheet->GetMesh()->Data().positions;
        const Matrix4 toWorld = sheet->GetTransform().LocalToWorld();
        std::vector<std::size_t> wrong;
        int dipped = 0;
        for (std::size_t i = 0; i < bare.size(); ++i) {
            // The modifiers work in world space, so x and z go through the sheet's rotation. The
            // height stays local, which lets the result be compared directly with the lifted
            // vertex.
            const Vector3 world = MultiplyPoint(toWorld, Horizontal(bare[i]));
            const float expected = DynamicFogHeightModifier::Apply({world.x, bare[i].y, world.z}).y;
            if (std::abs(lifted[i].y - expected) > 1e-4f) {
                wrong.push_back(i);
            }
            dipped += lifted[i].y < bare[i].y - 0.01f;
        }
        EXPECT_THAT(wrong, testing::IsEmpty());
        // Guards against an empty success: if no clearing had pressed the sheet, both ways would
        // agree without testing anything.
        EXPECT_GT(dipped, 30);

        // Modifiers left standing would add to the heights of the next yaw.
        Destroy(sheet->Owner());
        for (const Ref<SceneObject>& clearing : clearings) {
            Destroy(clearing);
        }
        Step();
    }
}

TEST_F(FogTest, EnabledModifiersAddUpWithinTheirRadius) {
    const auto addModifier = [&](const char* fields) {
        return Build(fmt::format(R"({{"position": [10, 3, 0], "DynamicFogHeightModifier": {{{}}}}})", fields))
            ->Find<DynamicFogHeightModifier>();
    };
    // With a height of 0 going in, what comes out is the sum of the offsets.
    const auto heightAt = [](float x) { return DynamicFogHeightModifier::Apply({x, 0, 0}).y; };
    addModifier(R"("_radiusMultiplier": 5)");
    // Neither a zero radius nor an empty curve may contribute, so the values below come from the
    // first modifier.
    addModifier(R"("_radiusMultiplier": 0)");
    addModifier(R"("_heightCurve": [])");
    EXPECT_FLOAT_EQ(heightAt(10), -1);
    // 2.5 from the centre is half the radius of 5, and the default curve has lost half its depth
    // there.
    EXPECT_FLOAT_EQ(heightAt(12.5f), -0.5f);
    EXPECT_FLOAT_EQ(heightAt(15.1f), 0);

    const auto second = addModifier(R"("_heightMultiplier": 2)");
    // The second modifier goes twice as deep and adds to the first: -1 - 2 = -3.
    EXPECT_FLOAT_EQ(heightAt(10), -3);
    second->SetEnabled(false);
    EXPECT_FLOAT_EQ(heightAt(10), -1);
}

TEST_F(FogTest, TrackingFollowsTheGroundUnderThePivotOrElseThePivot) {
    TargetCamera& rig = AddRig();
    Build(R"({"layer": "Terrain.Ground", "position": [0, 3.5, 0], "BoxCollider": {"size": [10, 1, 10]}})");
    const Transform& fog = Build(R"({"DynamicFogCameraTracking": {}})")->GetTransform();
    // The box's top is at 4, so over it the fog settles at 5, one above the ground. Off the box it
    // goes one above the pivot, 9 + 1 = 10. A pivot at -9 counts as height 0 and gives 1.
    for (const auto& [pivot, height] : {std::pair(Vector3(2, 9, 1), 5.0f), std::pair(Vector3(30, 9, 0), 10.0f),
                                        std::pair(Vector3(30, -9, 0), 1.0f)}) {
        rig.WarpTo(pivot);
        // The fog may take a while to follow, so it gets ample time to settle.
        RunFor(20);
        EXPECT_THAT(fog.Position(), IsNear(Vector3(pivot.x, height, pivot.z)));
    }
}

TEST_F(FogTest, ABankWithoutAPlayerStaysAsItIs) {
    const auto bank = Build(R"({"template": "templates/environment/fog_bank"})");
    Camera::Main()->GetTransform().SetPositionAndRotation({0, 20, 0}, FromEuler(90, 0, 0));
    Step(5);
    EXPECT_FLOAT_EQ(bank->Find<Renderer>()->OwnMaterial().MainColor().a, 0.6f);
    // Seen against black, the blue that arrives equals the bank's alpha.
    EXPECT_NEAR(Snapshot().At(0, 0).b, 0.6f, 0.02f);
}

using FogBankTest = GameTest;

TEST_F(FogBankTest, ThickensAsThePlayerClimbsThroughIt) {
    // The bank reaches from height 4 to 7, and its alpha from 0.15 to 0.6.
    StartGame(R"({"children": [
        {"name": "Bank", "template": "templates/environment/fog_bank", "position": [0, 7, 0]},
        {"template": "templates/testing/block", "position": [3, 5.75, 0], "scale": [2, 1, 2]},
        {"template": "templates/testing/block", "position": [-3, 8, 0], "scale": [2, 1, 2]}]})");
    // The blocks hold the player at the warped height during the wait, which gives the alpha time
    // to settle.
    const auto alphaWithPlayerAt = [&](Vector3 position) {
        WarpPlayer(position);
        RunFor(0.3f);
        return InLevel<Renderer>("Bank")->OwnMaterial().MainColor().a;
    };
    EXPECT_NEAR(alphaWithPlayerAt({0, 0, 0}), 0.15f, 0.001f);
    // The block's top is at 5.75 + 0.5 = 6.25, which is (6.25 - 4) / 3 = 0.75 of the way up. The
    // alpha is then 0.15 + 0.75 * 0.45 = 0.4875.
    EXPECT_NEAR(alphaWithPlayerAt({3, 6.25f, 0}), 0.15f + 0.75f * 0.45f, 0.02f);
    // Above the bank the alpha stops at its upper limit, just as it stays at the lower one for a
    // player at height 0.
    EXPECT_NEAR(alphaWithPlayerAt({-3, 8.5f, 0}), 0.6f, 0.001f);
}

}  // namespace

}  // namespace switchback
