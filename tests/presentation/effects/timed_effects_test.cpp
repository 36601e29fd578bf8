/*
 * Covers small components that change something over time: colour, position, size, opacity,
 * billboards, emotes, pooled particles and trails. Most tests build an object from JSON, step the
 * clock to a chosen moment and compare one value with what the curve gives there. A frame lasts
 * 1/60 s, so frame counts convert directly into curve times. The screen test drives its effects
 * through canvas events, and the others simply let time run.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/pooling/pool.h"
#include "foundation/scene/i_canvas.h"
#include "presentation/effects/billboard.h"
#include "presentation/effects/color_blender.h"
#include "presentation/effects/color_over_time.h"
#include "presentation/effects/emote.h"
#include "presentation/effects/poolable_particle_fx.h"
#include "presentation/effects/position_over_time.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace switchback {
namespace {

using TimedEffectsTest = GameTest;

// A canvas that reports itself as off, so the effects below it wait until the test raises Shown by
// hand.
struct SwitchedScreen : Component, ICanvas {
    Event<>& Shown() override { return shown; }
    Event<>& Hidden() override { return hidden; }
    bool IsSwitchedOn() const override { return false; }

    Event<> shown;
    Event<> hidden;
};

TEST_F(TimedEffectsTest, FollowTheirScreenInRealTimeAndPutThingsBack) {
    // With game time stopped, movement in this test can come from real time alone.
    Time::SetScale(0);
    const auto screen = Make<SwitchedScreen>();
    const auto thing = Build(R"({"position": [1, 0, 0], "SpriteRenderer": {"color": "#ff0000"},
        "ColorOverTime": {"Duration": 1, "Gradient": [[0, "#000000"], [1, "#ffffff"]]},
        "PositionOverTime": {"Duration": 1, "PingPong": true, "UpdateY": true, "YOverTime": [[0, 0], [1, 4]], "XOverTime": 9}})",
                             {.parent = screen->GetTransform()});
    const SpriteRenderer& sprite = *thing->Find<SpriteRenderer>();
    // The second round begins with the same checks, which proves that hiding restored the colour
    // and position and that the effects can start again.
    for (int showing = 0; showing < 2; ++showing) {
        Step(10);
        EXPECT_EQ(sprite.GetColor(), Colors::Red);
        EXPECT_EQ(thing->GetTransform().Position(), Vectors::Right);
        screen->shown.Raise();
        // 105 frames are 1.75 s, which is 0.75 into the second pass. The gradient gives 0.75
        // there. With PingPong, one pass goes up and back, so 0.75 is halfway down again and y is
        // 2.
        Step(105);
        EXPECT_NEAR(sprite.GetColor().g, 0.75f, 1e-3f);
        // XOverTime is 9, but UpdateX is not set, so x keeps its starting 1.
        EXPECT_LT(Distance(thing->GetTransform().Position(), {1, 2, 0}), 1e-3f);
        screen->hidden.Raise();
    }
    screen->shown.Raise();
    thing->Find<ColorOverTime>()->SetConstantColor(Colors::Blue);
    Step();
    EXPECT_EQ(sprite.GetColor(), Colors::Blue);
}

TEST_F(TimedEffectsTest, SwitchOffOrGoWhenThereIsNothingToDo) {
    const auto thing = Build(R"({"scale": 2, "ColorOverTime": {}, "PositionOverTime": {"Duration": 0},
        "SpriteOpacityOverTime": {}, "SizeOverTime": {"Duration": 1, "Loop": false, "Size": [[0, 1], [1, 3]]}})");
    RunFor(2.5f);
    // With no sprite to colour, the component removes itself and its Ref turns empty.
    EXPECT_FALSE(thing->Find<ColorOverTime>());
    // The size curve multiplies the starting scale, 2 * 3 = 6, and without looping it stays at its
    // last key.
    EXPECT_NEAR(thing->GetTransform().LocalScale().x, 6, 0.1f);
}

TEST_F(TimedEffectsTest, SpriteOpacityIsSampledFromItsOffset) {
    const auto thing = Build(R"({"SpriteRenderer": {}, "SpriteOpacityOverTime":
        {"_opacityOverTime": {"keys": [[0, 0], [2, 1]], "wrap": "Loop"}, "_startOffsetRatio": 0.25}})");
    Step(3);
    // A quarter of the two-second curve is 0.5 s, where opacity is 0.25. The match is exact after
    // three frames, although a value updated each frame would have reached 0.275, so sampling is
    // coarser than that.
    EXPECT_EQ(thing->Find<SpriteRenderer>()->GetColor().a, 0.25f);
    RunFor(2);
    // One whole loop later the value is back near its start, within the coarseness of the
    // sampling.
    EXPECT_NEAR(thing->Find<SpriteRenderer>()->GetColor().a, 0.25f, 0.06f);
}

TEST_F(TimedEffectsTest, ColorsMixByWeightUntilTheyRunOut) {
    const Color base(0, 0.5f, 0, 0.1f);
    ColorBlender blender;
    blender.Add(Curve::Constant(0, 1, 0.6f), Colors::Red, 0);
    // The last argument stretches the curve over that many seconds, and 0 keeps the curve's own
    // length. After 0.5 of 2 s, blue is read at 2.5 of 10 and weighs 0.2.
    blender.Add(Curve::Linear(0, 0, 10, 0.8f), Colors::Blue, 2);
    // An empty curve has no weight and must not disturb the mix.
    blender.Add(Curve(), Colors::White, 0);
    Step(30);
    // Red weighs 0.6 and blue 0.2, so their shares are 0.75 and 0.25. The green comes from the
    // base colour.
    EXPECT_LT(Distance(blender.GetColor(base).Rgba(), {0.75f, 0.5f, 0.25f, 0.6f}), 1e-3f);
    // 2.5 s have now passed, beyond red's one second and blue's two.
    RunFor(2);
    EXPECT_EQ(blender.GetColor(base), base);
}

TEST_F(TimedEffectsTest, BillboardsWaitForACameraAndThenFaceItsWay) {
    const auto stand = Build(R"({"children": [{"name": "Default", "Billboard": {}},
        {"name": "Vertical", "Billboard": {"_mode": "Vertical"}}, {"name": "Static", "Billboard": {"_mode": "Static"}},
        {"name": "Once", "Billboard": {"_isStatic": true}}]})");
    // A frame without a main camera comes first, which the billboards have to sit out.
    Step();
    Build(R"({"rotation": [45, 90, 0], "Camera": {"isMain": true}})");
    Step();
    // Turning the parent afterwards separates the modes: Default faces the camera again, Vertical
    // takes over its yaw alone, Static holds its world rotation, and Once turns along from 90 to
    // 120 degrees.
    stand->GetTransform().SetRotation(FromYaw(30));
    Step();
    const std::pair<const char*, Vector3> cases[] = {
        {"Default", {45, 90, 0}}, {"Vertical", {0, 90, 0}}, {"Static", {0, 0, 0}}, {"Once", {45, 120, 0}}};
    for (const auto& [name, angles] : cases) {
        EXPECT_LT(AngleBetween(stand->FindChild(name)->GetTransform().Rotation(), FromEuler(angles)), 0.1f) << name;
    }
}

TEST_F(TimedEffectsTest, AnEmoteShowsForTwoSeconds) {
    AddFlatCamera();
    const auto emote = Build(R"({"template": "templates/effects/emote"})");
    const Transform& bubble = emote->FindInChildren<Image>()->GetTransform();
    EXPECT_EQ(bubble.LocalScale(), Vectors::Zero);
    emote->Find<Emote>()->ShowSad();
    RunFor(1.4f);
    EXPECT_EQ(bubble.LocalScale(), Vectors::One);
    EXPECT_THAT(Snapshot().At(0, 0.8f), testing::Not(Shows(Colors::Black)));
    RunFor(0.7f);
    EXPECT_EQ(bubble.LocalScale(), Vectors::Zero);
}

TEST_F(TimedEffectsTest, APooledEffectReturnsWhenItHasPlayedOutAndPlaysAgain) {
    const auto original = Content::LoadTemplate("templates/effects/splash")->Find<PoolableParticleFX>();
    for (int use = 0; use < 2; ++use) {
        const auto splash = original->Spawn().As<PoolableParticleFX>();
        Step(3);
        EXPECT_TRUE(splash->ParticleSystem()->IsPlaying());
        // The second use can begin once the first has gone back to the pool, so the effect must
        // also restart from a played-out state.
        EXPECT_TRUE(RunUntil([&] { return splash->IsUnspawned(); }, 5));
    }
}

TEST_F(TimedEffectsTest, ATrailStartsAfreshWhenItsObjectIsShownElsewhere) {
    // The long lifetime keeps old points alive, so without clearing, the bounds would still reach
    // back to x = 0.
    const auto comet = Build(R"({"TrailRenderer": {"lifetime": 10}, "AutoClearTrail": {}})");
    Step();
    comet->SetActive(false);
    comet->GetTransform().SetPosition({50, 0, 0});
    comet->SetActive(true);
    Step();
    EXPECT_GT(comet->Find<TrailRenderer>()->WorldBounds().Min().x, 49);
}

}  // namespace
}  // namespace switchback
