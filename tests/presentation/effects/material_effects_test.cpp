/*
 * Plays the effects that change or hide renderers, and judges them mostly by the rendered picture.
 * Squares of known size and colour stand in for buildings, ghosts and tools, so a pixel count or a
 * single sample tells which of them is visible. The snapshots have ten pixels to a unit, which
 * makes a square of side 4 cover 40 * 40 pixels. Times are chosen to fall before, within and after
 * each effect.
 */
#include "engine/render/shader.h"
#include "presentation/effects/fade_fx.h"
#include "presentation/effects/game_fx.h"
#include "presentation/effects/ghost_fx.h"
#include "presentation/effects/tool_fx.h"
#include "presentation/stage_fixture.h"

namespace switchback {

namespace {

using namespace Colors;

class MaterialEffectsTest : public StageTest {
protected:
    MaterialEffectsTest() { AddGameResources(); }

    // The fields go into the FadeFX object as JSON text. The two unit quads stand apart and cover
    // 100 pixels each, so a count of 200 means that both are fully shown.
    Ref<FadeFX> BuildDissolving(std::string_view fields) {
        return Build(fmt::format(R"({{"FadeFX": {{{}}}, "children": [
            {{"name": "A", "MeshRenderer": {{"mesh": "primitive:quad"}}}},
            {{"name": "B", "position": [3, 0, 0], "MeshRenderer": {{"mesh": "primitive:quad"}}}}]}})",
                                 fields))
            ->Find<FadeFX>();
    }
};

TEST_F(MaterialEffectsTest, ARevealBuildsTheNewStageBelowARisingCutAndLeavesTheOldAbove) {
    const auto building = SceneObject::Create("Building");
    const auto old = AddSquare(Red, 8);
    const auto next = AddSquare(Green, 8);
    const auto ownMaterial = next->SharedMaterial();
    const RoutineHandle reveal = GameFX::PlayWipStepShow(*building, old->Owner(), next->Owner());

    RunFor(0.15f);
    const Snapshot midway;
    // The cut lies between these two heights by now: green has been built below it and red still
    // stands above.
    EXPECT_THAT(midway.At(0, -3), Shows(Green));
    EXPECT_THAT(midway.At(0, 3), Shows(Red));

    RunFor(0.4f);
    EXPECT_FALSE(old->Owner().IsActiveSelf());
    // The reveal borrows the renderer for its cut and must hand back the very same material, not a
    // copy.
    EXPECT_EQ(next->SharedMaterial(), ownMaterial);
    EXPECT_EQ(ownMaterial->GetShader()->Name(), "CurvedToon");
    // The routine outlasts the visible change, so a finished picture does not mean a finished
    // handle.
    EXPECT_TRUE(reveal.IsRunning());
    RunFor(2);
    EXPECT_FALSE(reveal.IsRunning());
}

TEST_F(MaterialEffectsTest, ASecondRevealFinishesTheFirstAtOnce) {
    const auto building = SceneObject::Create("Building");
    const auto first = AddSquare(Red, 4, {-3, 0, 0});
    GameFX::PlayWipStepShow(*building, nullptr, first->Owner());
    EXPECT_EQ(Snapshot().Count(Red), 0);

    GameFX::PlayWipStepShow(*building, nullptr, AddSquare(Green, 4, {3, 0, 0})->Owner());
    // No frame has passed since the second call, so the first stage was completed inside that
    // call. Both reveals share the building, which is what links them.
    EXPECT_EQ(Snapshot().Count(Red), 40 * 40);
}

TEST_F(MaterialEffectsTest, ARevealOutlivesAStageThatIsDestroyedMidway) {
    const auto old = AddSquare(Red, 8);
    GameFX::PlayWipStepShow(*SceneObject::Create("Building"), old->Owner(), AddSquare(Green, 8)->Owner());
    Step(3);
    // The reveal still refers to the old stage here and has to carry on without it.
    Destroy(old->Owner());
    RunFor(0.5f);
    EXPECT_EQ(Snapshot().Count(Green), 80 * 80);
}

TEST_F(MaterialEffectsTest, AGhostFadesInAndOutAndSparesLaterChildrenItsMaterial) {
    const auto object = SceneObject::Create("Ghost");
    const auto body = AddSquare(Red, 2, {}, object);
    const auto ghost = object->Attach<GhostFX>();
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Black));

    // Added after GhostFX was attached, so it keeps its own green and is not drawn as part of the
    // ghost.
    const auto newcomer = AddSquare(Green, 2, {3, 0, 0}, object);
    RunFor(0.6f);
    const Snapshot shown;
    // The body is red, so blue at this spot comes from the ghost's material.
    EXPECT_NEAR(shown.At(0, 0).b, 0.4f, 0.1f);
    EXPECT_THAT(shown.At(3, 0), Shows(Green));

    ghost->SetEnabled(false);
    RunFor(0.4f);
    EXPECT_TRUE(body->Enabled());
    RunFor(0.2f);
    EXPECT_FALSE(body->Enabled());
    // The newcomer was spared the material, but it is switched off together with the rest once the
    // fade ends.
    EXPECT_FALSE(newcomer->Enabled());

    // A ghost that starts out disabled hides its renderer right away, with no fade to wait for.
    EXPECT_FALSE(Build(R"({"MeshRenderer": {}, "GhostFX": {"enabled": false}})")->Find<Renderer>()->Enabled());
}

TEST_F(MaterialEffectsTest, ADissolveFadesAfterItsDelayAndASpawnBringsEverythingBack) {
    // Equal ends of the delay range make the start predictable: the fade begins at 0.5 s, is half
    // done at 1 s and over by 1.6 s.
    const auto fade = BuildDissolving(R"("_delay": [0.5, 0.5])");
    const RoutineHandle dissolve = fade->Play(true);
    RunFor(0.4f);
    EXPECT_EQ(Snapshot().Count(White), 200);
    // While a dissolve runs, even a call for the opposite direction returns the running handle.
    EXPECT_EQ(fade->Play(false), dissolve);

    RunFor(0.6f);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Gray));
    RunFor(0.6f);
    EXPECT_FALSE(dissolve.IsRunning());

    fade->Play(false);
    // The spawn starts from nothing, so the quads are gone in the same frame and then come back.
    EXPECT_EQ(Snapshot().Count(White), 0);
    RunFor(0.7f);
    EXPECT_EQ(Snapshot().Count(White), 200);
}

TEST_F(MaterialEffectsTest, ADissolveAlwaysEnds) {
    // Covers no delay and no duration at all, a duration shorter than a frame, and an ordinary
    // short pair.
    for (const char* fields : {R"("_delay": 0, "_duration": 0)", R"("_delay": 0.02, "_duration": 0.001)",
                               R"("_delay": 0.1, "_duration": 0.1)"}) {
        const auto fade = BuildDissolving(fields);
        // A renderer that is already off must not keep the routine from ending or from switching
        // off B.
        fade->Owner().FindChild("A")->Find<Renderer>()->SetEnabled(false);
        const RoutineHandle dissolve = fade->Play(true);
        RunFor(0.3f);
        EXPECT_FALSE(dissolve.IsRunning()) << fields;
        EXPECT_FALSE(fade->Owner().FindChild("B")->Find<Renderer>()->Enabled()) << fields;
    }
}

TEST_F(MaterialEffectsTest, ListedObjectsAreHiddenWhileTheCameraIsInside) {
    TargetCamera& rig = AddRig();
    const auto roof = Build(R"({"position": [20, 0, 0], "BoxCollider": {"size": 4}, "EnvironmentCameraTrigger": {},
        "FadeWithCameraTrigger": {"_cameraTrigger": ".", "_objectsToFade": ["Roof"]}, "children": [{"name": "Roof"}]})")
                          ->FindChild("Roof");
    // The box spans x from 18 to 22, so the first warp enters it and hides the roof, and the
    // second leaves it and brings the roof back.
    for (const float x : {20.0f, 0.0f}) {
        rig.WarpTo({x, 0, 0});
        Step(3);
        EXPECT_EQ(roof->IsActiveSelf(), x == 0);
    }
}

TEST_F(MaterialEffectsTest, AToolFlashesRedByHowManyTiersItFallsShort) {
    struct Case {
        int tierDiff;
        float alpha;
        float seconds;
    };
    const auto tool = AddSquare(Black, 2)->Owner().Attach<ToolFX>();
    // Two tiers short gives the weaker, shorter flash, and four or more the full one. The values
    // -3 and -1 give none.
    for (const Case& test : {Case{-2, 0.75f, 0.5f}, Case{-4, 1, 1}, Case{-5, 1, 1}, Case{-3, 0, 0}, Case{-1, 0, 0}}) {
        tool->Flash(test.tierDiff);
        RunFor(test.seconds / 2);
        // Halfway through, 15/16 of the peak is left, so two tiers short shows 0.75 * 15 / 16 =
        // 0.703 red.
        EXPECT_THAT(Snapshot().At(0, 0), Shows({test.alpha * 15 / 16, 0, 0})) << test.tierDiff;
        // The extra frame carries the clock past the end, so rounding cannot leave a last trace of
        // red.
        RunFor(test.seconds / 2 + FrameSeconds);
        EXPECT_THAT(Snapshot().At(0, 0), Shows(Black)) << test.tierDiff;
    }

    tool->SetOverlayColor(Blue);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Blue));
    // Disabling the component takes its overlay off the renderer as well.
    tool->SetEnabled(false);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Black));
}

}  // namespace

}  // namespace switchback
