/*
 * Builds scenery components from small JSON snippets, lets frames pass and then compares the
 * resulting transforms, sprites and animator states with expected values. Most cases use the bare
 * stage, where a component works without the game around it; the splash case starts a game with a
 * world of its own. Cases that compare several runs call Restart() in between, so that each run
 * begins from the same state and nothing built earlier is left over. Random looks are checked by
 * their limits and variety, not by exact values.
 */
#include "engine/animator/animator.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/rect_transform.h"
#include "presentation/effects/poolable_particle_fx.h"
#include "presentation/scenery/looping_animations.h"
#include "presentation/scenery/randomizers.h"
#include "presentation/stage_fixture.h"
#include "support/game_test.h"

namespace switchback {

namespace {

using SceneryTest = StageTest;

TEST_F(SceneryTest, TheCheckerboardKeepsOddBandsWithHalvesGoingToEven) {
    // The expected results fit bands five units wide. Divided by 5, the four positions give 0.5,
    // 1.5, 1 and -1; rounding halves to even makes them 0, 2, 1 and -1, and the two odd ones stay.
    for (const auto& [x, stays] :
         {std::pair(2.5f, false), std::pair(7.5f, false), std::pair(5.0f, true), std::pair(-5.0f, true)}) {
        const auto tile = Build(R"({"SpriteRenderer": {}, "RandomizeTile": {"_checkerboard": true}})",
                                {.position = Vector3(x, 0, 0)});
        Step();
        EXPECT_EQ(tile.IsAlive(), stays) << x;
        // The component has to be gone in both outcomes, also from a tile that stays.
        EXPECT_FALSE(Scene::Find<RandomizeTile>());
    }
}

TEST_F(SceneryTest, TilesAndPropsVaryWithinTheirLimits) {
    std::set<std::tuple<bool, const Sprite*, int>> tileLooks;
    std::set<int> propQuadrants;
    // Were the sixteen looks equally likely, 150 tiles would miss one of them about once in a
    // thousand runs.
    for (int i = 0; i < 150; ++i) {
        const auto tile = Build(R"({"SpriteRenderer": {}, "RandomizeTile": {"_randomize90Rotation": true,
            "_tileSprites": ["sprites/ui/circle", "sprites/ui/square"]}})")
                              ->Find<SpriteRenderer>();
        // Both flips have to agree, which is why a single bool stands for them in the set.
        EXPECT_EQ(tile->FlipX(), tile->FlipY());
        tileLooks.emplace(tile->FlipX(), tile->GetSprite().get(), RoundToInt(tile->GetTransform().EulerAngles().y));

        const Transform& prop = Make<RandomizeProp>()->GetTransform();
        EXPECT_NEAR(prop.LocalScale().y, 1, 0.1001f);
        // Props may turn by any angle, so the angle is sorted into quarters: 200 degrees falls
        // into quarter 2.
        propQuadrants.insert(FloorToInt(prop.EulerAngles().y / 90));
    }
    EXPECT_EQ(tileLooks.size(), 2 * 2 * 4);
    EXPECT_EQ(propQuadrants.size(), 4);
}

// However many props a level dresses, and whenever they are made, the game's own draws stay the same.
TEST_F(SceneryTest, PropsDrawTheirLooksApartFromTheGame) {
    const auto dressAndDraw = [this](int propCount) {
        Restart();
        std::vector<float> headings;
        for (int i = 0; i < propCount; ++i) {
            headings.push_back(Make<RandomizeProp>()->GetTransform().EulerAngles().y);
        }
        return std::pair(headings, std::vector{Random::Value(), Random::Range(0.0f, 1.0f), Random::Value()});
    };
    const auto [bare, gameDraws] = dressAndDraw(0);
    const auto [dressed, gameDrawsWhenDressed] = dressAndDraw(40);
    const auto [dressedAgain, _] = dressAndDraw(40);
    // The comparison is exact: a single number taken by a prop from the game's series would shift
    // these three draws.
    EXPECT_EQ(gameDrawsWhenDressed, gameDraws);
    EXPECT_EQ(dressedAgain, dressed);
    // If both series started alike, a first draw of 0.25 would come with a first heading of 90
    // degrees.
    EXPECT_NE(dressed.front(), gameDraws.front() * 360) << "The two series run in step.";
}

TEST_F(SceneryTest, TwinAnimatorsRunOutOfStep) {
    const char* prop =
        R"({"model": "models/characters/rig", "Animator": {"controller": "animators/character"}, "RandomizeAnimationTime": {}})";
    const auto first = Build(prop)->Find<Animator>();
    const auto second = Build(prop)->Find<Animator>();
    Step(2);
    // Two steps leave a difference in speed little time to show, so the gap has to come mainly
    // from different starting points.
    EXPECT_GT(std::abs(first->CurrentState().normalizedTime - second->CurrentState().normalizedTime), 0.01f);
    EXPECT_NE(first->Speed(), second->Speed());
    EXPECT_NEAR(first->Speed(), 1, 0.1f);
}

TEST_F(SceneryTest, SkyAndSeaFollowTheCameraAndFillItsPicture) {
    TargetCamera& rig = AddRig();
    const auto sky = Build(R"({"template": "templates/environment/sky"})");
    const auto sea = Build(R"({"template": "templates/environment/sea", "position": [0, -4, 0]})");
    rig.SetPitch(45);
    rig.SetYaw(90);
    RunFor(1);
    rig.WarpTo({500, 6, 0});
    Step();
    EXPECT_THAT(sky->GetTransform().Position(), IsNear(Vector3(500, 6, 0)));
    EXPECT_NEAR(sky->GetTransform().EulerAngles().y, 90, 0.01f);
    // The camera is 6 - (-4) = 10 above the water and looks down at 45 degrees, so its gaze meets
    // the water 10 further along the yaw of 90, at x = 510.
    EXPECT_THAT(sea->GetTransform().Position(), IsNear(Vector3(510, -4, 0)));

    rig.SetPitch(0);
    // Against a black background, a black pixel in the snapshot is one that neither sky nor sea
    // covers.
    rig.MainCamera()->SetBackgroundColor(Colors::Black);
    // AddRig() switches this camera off, so it has to be turned on before it can deliver a
    // picture.
    rig.MainCamera()->Owner().SetActive(true);
    Step();
    EXPECT_THAT(sea->GetTransform().Position(), IsNear(Vector3(500, 6, 0))) << "a level gaze never meets the water";
    EXPECT_EQ(Snapshot().Count(Colors::Black), 0);
}

TEST_F(SceneryTest, LoopingAnimationsAreWhereTheyShouldBe) {
    struct Case {
        const char* component;
        float seconds;
        Vector3 position;
        float scale = 1;
    };
    // The reflection rows show that it moves on past its end until the delay is over: at 2 units a
    // second it is at 5 after 2.5 seconds, starts again at 3 and is at 1 after 3.5. The last row
    // has a loop of zero length, where a NaN from a division would fail both comparisons.
    const std::array cases{
        Case{R"("FloatingAnimation": {})", 3, {0, -0.15f, 0}},
        Case{R"("FloatingAnimation": {"_minY": 2, "_maxY": 4})", 4.5f, {0, 3, 0}},
        Case{R"("MoveYoyoAnimation": {"_startPosition": [1, 0, 0], "_endPosition": [3, 0, 0], "_duration": 1})",
             3,
             {3, 0, 0}},
        Case{R"("MoveYoyoAnimation": {"_startPosition": [1, 0, 0], "_endPosition": [3, 0, 0], "_duration": 1})",
             2,
             {1, 0, 0}},
        Case{R"("ReflectionAnimation": {"_endPosition": [2, 0, 0], "_duration": 1, "_delay": 3})", 2.5f, {5, 0, 0}},
        Case{R"("ReflectionAnimation": {"_endPosition": [2, 0, 0], "_duration": 1, "_delay": 3})", 3.5f, {1, 0, 0}},
        Case{R"("ScaleYoyoAnimation": {})", 1.5f, {}, 1.1f},
        Case{R"("ReflectionAnimation": {}, "ScaleYoyoAnimation": {"_loopDuration": 0}, "MoveYoyoAnimation": {})",
             1,
             {}}};
    for (const Case& test : cases) {
        Restart();
        // Doubled braces are literal ones for fmt, so the fragment ends up inside one JSON object.
        const Transform& moved = Build(fmt::format("{{{}}}", test.component))->GetTransform();
        RunFor(test.seconds);
        EXPECT_THAT(moved.Position(), IsNear(test.position)) << test.component;
        EXPECT_NEAR(moved.LocalScale().x, test.scale, 0.01f) << test.component;
    }
}

TEST_F(SceneryTest, AFloatingWidgetRisesFirstAndIsPutBackWhenDisabled) {
    const auto widget =
        Build(R"({"rect": 10, "FloatingAnimation": {"_isWorldSpace": false, "_minY": 5, "_maxY": 25}})");
    const RectTransform& rect = *widget->Find<RectTransform>();
    RunFor(3);
    EXPECT_NEAR(rect.AnchoredPosition().y, 25, 0.1f);

    widget->Find<FloatingAnimation>()->SetEnabled(false);
    RunFor(1);
    // The exact value a second later shows that nothing moves the widget any more.
    EXPECT_EQ(rect.AnchoredPosition().y, 5);
}

using SplashTest = GameTest;

TEST_F(SplashTest, SomethingThatFallsIntoWaterSplashes) {
    StartGame(R"({"children": [{"template": "templates/terrain/water", "position": [20, 5, 0], "scale": 4}]})");
    Build(R"({"layer": "CharacterPhysic.Default", "position": [21, 4, 0], "SphereCollider": {},
              "WaterSplashFXPlayer": {"ScaleFactor": 2}})");
    RunFor(0.1f);
    const auto splash = Scene::Find<PoolableParticleFX>();
    ASSERT_TRUE(splash);
    // The splash takes x and z from the falling body and its height from the water, not the body's
    // own height of 4.
    EXPECT_THAT(splash->GetTransform().Position(), IsNear(Vector3(21, 5, 0)));
    EXPECT_EQ(splash->GetTransform().LocalScale().x, 2);
}

}  // namespace
}  // namespace switchback
