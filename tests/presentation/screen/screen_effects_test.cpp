/*
 * Attaches camera effects to the stage's flat camera, or a shake to a rig, and judges them by the
 * pixels of a snapshot, a value in the effect's material or the movement of a pivot. A snapshot
 * shows the settings of the moment it is taken, so the order of setters and snapshots matters.
 * Timed effects need frames to pass in between.
 */
#include "presentation/screen/camera_depth.h"
#include "presentation/screen/camera_post_process.h"
#include "presentation/screen/camera_shake_fx.h"
#include "presentation/screen/color_grading.h"
#include "presentation/stage_fixture.h"

namespace switchback {

namespace {

using namespace Colors;

using ScreenEffectsTest = StageTest;

TEST_F(ScreenEffectsTest, AFlashbackBrownsThePictureAndDarkensItsCorners) {
    AddSquare(Gray, 10);
    const auto effect = Camera::Main()->Owner().Attach<CameraPostProcess>();
    // Starting a flashback has to switch the disabled effect on by itself; otherwise the later
    // snapshot would still be plain gray.
    effect->SetEnabled(false);
    effect->StartFlashback(1);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Gray));

    RunFor(1.1f);
    const Snapshot screen;
    EXPECT_GT(screen.At(0, 0).r, screen.At(0, 0).b + 0.1f);
    // The square reaches to 5 in both directions, so a dark pixel at 4.9 comes from the effect and
    // not from the background.
    EXPECT_LT(screen.At(4.9f, 4.9f).r, 0.25f);
}

TEST_F(ScreenEffectsTest, EndingAFlashbackEarlyFadesFromWhereItIsAndThenSwitchesOff) {
    const auto effect = Camera::Main()->Owner().Attach<CameraPostProcess>();
    const auto sepia = [&] { return effect->PreparePass()->GetFloat("_SepiaIntensity"); };
    effect->StartFlashback(1);
    RunFor(0.5f);
    const float reached = sepia();

    effect->EndFlashback(1);
    RunFor(0.5f);
    // The fade is quadratic: halfway through, (1 - 0.5)² = 0.25 of the reached value is left.
    EXPECT_NEAR(sepia(), reached * 0.25f, 0.02f);
    EXPECT_TRUE(effect->Enabled());
    RunFor(0.6f);
    EXPECT_EQ(sepia(), 0);
    EXPECT_FALSE(effect->Enabled());
}

TEST_F(ScreenEffectsTest, GradingChangesColoursAsAsked) {
    struct Case {
        ColorGrading::MainModule values;
        Color expected;
    };
    AddSquare({0.6f, 0.2f, 0.2f}, 10);
    const auto grading = Camera::Main()->Owner().Attach<ColorGrading>();
    // Contrast scales the distance from 0.5, so 0.6 becomes 0.5 + 0.1 * 1.5 = 0.65. Brightness
    // adds half its value, so 0.2 becomes 0.4. Without saturation, the weighted sum of the
    // channels remains, 0.32.
    for (const Case& test :
         {Case{{}, {0.6f, 0.2f, 0.2f}}, Case{{.Color = Yellow, .ColorIntensity = 1.5f}, {0.9f, 0.3f, 0}},
          Case{{.Hue = 120}, {0.2f, 0.6f, 0.2f}}, Case{{.Contrast = 0.5f}, {0.65f, 0.05f, 0.05f}},
          Case{{.Brightness = 0.4f}, {0.8f, 0.4f, 0.4f}}, Case{{.Saturation = -1}, {0.32f, 0.32f, 0.32f}}}) {
        // The whole module is replaced, so no value of the previous case carries over.
        grading->Main = test.values;
        EXPECT_THAT(Snapshot().At(4.9f, 4.9f), Shows(test.expected));
    }
}

TEST_F(ScreenEffectsTest, GradingSharpensBlursWithinItsMaskAndAddsAVignette) {
    // With a side of 10 and its centre at x = 5, the square has its left edge at x = 0, in the
    // middle of the picture.
    AddSquare(Gray, 10, {5, 0, 0});
    const auto grading = Camera::Main()->Owner().Attach<ColorGrading>();
    grading->BlurMask = std::make_shared<Texture>(1, 2);
    // Just the upper of the two texels is white, so the blur works in the upper half of the
    // picture.
    grading->BlurMask->Write(0, 1, 1, 1, Texture::Solid(White)->Pixels());
    Step();

    grading->Sharpness = 1;
    EXPECT_THAT(Snapshot().At(0.05f, 0), Shows({0.9f, 0.9f, 0.9f}));

    grading->Sharpness = 0;
    grading->Blur = 1;
    const Snapshot blurred;
    EXPECT_GT(blurred.At(-0.05f, 4).r, 0.1f);
    EXPECT_THAT(blurred.At(-0.05f, -4), Shows(Black));

    grading->VignetteColor = Red;
    grading->VignetteAmount = 0.3f;
    grading->VignetteSoftness = 0.2f;
    const Snapshot framed;
    EXPECT_THAT(framed.At(4.5f, 4.5f), Shows(Red));
    EXPECT_THAT(framed.At(2, 0), Shows(Gray));
}

TEST_F(ScreenEffectsTest, WithTheCamerasDepthWaterFoamsWhereItIsShallow) {
    const Ref<Camera> camera = Camera::Main();
    camera->SetOrthographic(false);
    AddSquare(Black, 4, {-2, 0, 0.1f});
    // The water lies at z = 0, so the left square is 0.1 behind it and this one 3, which is too
    // deep for foam.
    AddSquare(Black, 4, {2, 0, 3});
    Build(R"({"scale": 10, "MeshRenderer": {"mesh": "primitive:quad", "materials": ["materials/water"]}})");
    const Snapshot plain;

    camera->Owner().Attach<CameraDepth>()->SetMode(DepthTextureMode::Depth);
    const Snapshot foaming;
    EXPECT_GT(foaming.At(-1, 0).r, plain.At(-1, 0).r + 0.2f);
    EXPECT_NEAR(foaming.At(1, 0).r, plain.At(1, 0).r, 0.05f);
}

TEST_F(ScreenEffectsTest, AShakePlaysOnlyWhenItIsSwitchedOn) {
    const Transform& pivot = *AddRig().TargetTransform();
    const auto shakes = [&] { return RunUntil([&] { return pivot.Position().y != 0; }, 0.2f); };
    // The rig comes to rest first, so that a movement of the pivot can be put down to the shake.
    RunFor(1);

    CameraShakeFX shake;
    shake.Play();
    EXPECT_FALSE(shakes());
    shake.SetUsesCameraShake(true);
    shake.Play();
    EXPECT_TRUE(shakes());
}

}  // namespace

}  // namespace switchback
