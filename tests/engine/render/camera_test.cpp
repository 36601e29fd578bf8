/*
 * Renders small scenes through one or more cameras and compares pixels with the colours expected
 * at given points. Covers point conversion, camera order, viewports and layers, render textures,
 * material passes, reduced resolution, visibility reports and screenshots. Most tests set up a
 * scene, take a Snapshot and look up positions in it, while the visibility test steps frames
 * without any graphics.
 */
#include "engine/render/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"

namespace switchback {

namespace {

using namespace Colors;

using CameraTest = RenderTest;

// A camera pass that is also a component, so it can be attached to the camera's object and
// switched off like any other. It hands over whatever material the test has set.
struct MaterialPass : Component, CameraPass {
    std::shared_ptr<Material> PreparePass() override { return material; }

    std::shared_ptr<Material> material;
};

TEST_F(CameraTest, ScreenPointsAgreeWithThePictureAndConvertBack) {
    const Ref<Camera> camera = Camera::Main();
    // Turned, scaled and given an off-centre viewport, so that an error in any of these steps of
    // the conversion would show.
    camera->GetTransform().SetLocalPose({4, 9, -7}, FromEuler(45, -20, 10), Vector3(3));
    camera->SetViewport({0.2f, 0, 0.8f, 0.9f});
    const Vector3 point{2, 0.5f, 1};
    AddMesh("sphere", point, Vectors::One, MakeMaterial(Red));

    for (const bool isOrthographic : {true, false}) {
        camera->SetOrthographic(isOrthographic);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(Snapshot().AtWorld(point), Shows(Red));
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(Vector2(screen));
        // The cross product is zero when the point lies on the line of the ray, whatever the
        // distance along it.
        EXPECT_LT(Length(Cross(point - ray.origin, ray.direction)), 1e-3f);
    }
}

TEST_F(CameraTest, LaterCamerasDrawTheirLayersOverEarlierOnesInTheirViewports) {
    Camera::Main()->SetCullingMask(LayerMask::Of(0));
    AddMesh("quad", Vectors::Zero, Vector3(10), MakeMaterial(Red));
    // The square lies behind the red quad in depth, but the inset camera clears depth before it
    // draws, so green still wins.
    AddSquare({0, 0, 5}, Green)->Owner().SetLayer(Layers::Index("UI"));
    const auto inset = Build(R"({"position": [0, 0, -10], "Camera": {"isOrthographic": true, "order": 1,
        "cullingMask": ["UI"], "clears": "Depth", "backgroundColor": "#0000ff", "viewport": [0.5, 0.5, 0.5, 0.5]}})")
                           ->Find<Camera>();

    const Snapshot over;
    // The inset fills the upper right quarter, so its own centre appears at (2.5, 2.5). Around its
    // square nothing is cleared, and the main camera's red remains.
    EXPECT_THAT(over.At(2.5f, 2.5f), Shows(Green));
    EXPECT_THAT(over.At(4, 4), Shows(Red));

    inset->SetClears(CameraClear::ColorAndDepth);
    Camera::Main()->SetEnabled(false);
    const Snapshot alone;
    EXPECT_THAT(alone.At(4, 4), Shows(Blue));
    // Outside its viewport the inset does not paint its background.
    EXPECT_THAT(alone.At(-1, -1), Shows(Black));
}

TEST_F(CameraTest, RendersIntoATextureOnRequestOrForTheScreenToShow) {
    AddSquare({20, 3, 0}, Green);
    const auto camera = Build(R"({"position": [20, 0, -10],
        "Camera": {"enabled": false, "isOrthographic": true, "order": 5, "backgroundColor": "#0000ff00"}})")
                            ->Find<Camera>();
    const auto target = std::make_shared<RenderTexture>(32, 32, 4);
    camera->SetTarget(target);
    camera->Render();
    // Without graphics, Render draws nothing and the target still reads back as clear pixels.
    EXPECT_EQ(target->ReadBack()->Pixel(0, 0), Clear) << "without graphics";

    StartOffscreenGraphics();
    camera->Render();
    const Snapshot photo(target->ReadBack());
    EXPECT_EQ(photo.At(0, 3), Green);
    // The background's zero alpha reaches the texture unchanged.
    EXPECT_EQ(photo.At(0, -3), Blue.WithAlpha(0));

    // Dropping the contents ensures that the green seen below was drawn anew, for this picture.
    // The camera's order of 5 does not delay it until after the main camera, whose quad already
    // shows the result.
    target->Release();
    camera->SetEnabled(true);
    AddMesh("quad", Vectors::Zero, Vector3(10), MakeMaterial(White))->OwnMaterial().SetMainTexture(target);
    EXPECT_THAT(Snapshot().At(0, 3), Shows(Green));
}

TEST_F(CameraTest, EnabledPassesAreChainedInOrder) {
    AddSquare({0, 3, 0}, White);
    const auto tint = Camera::Main()->Owner().Attach<MaterialPass>();
    tint->material = MakeMaterial(Green, "copy");
    const auto grey = Camera::Main()->Owner().Attach<MaterialPass>();
    grey->material = MakeMaterial(White, "copy");
    grey->material->SetKeyword("GRAYSCALE", true);
    grey->material->SetFloat("_Grayscale", 1);
    // White tinted green and then turned grey leaves green's brightness weight, 0.587. In the
    // opposite order the result would be pure green, so the value proves the order of the passes.
    EXPECT_THAT(Snapshot().At(0, 3), Shows({0.587f, 0.587f, 0.587f}));

    grey->SetEnabled(false);
    EXPECT_THAT(Snapshot().At(0, 3), Shows(Green));
}

TEST_F(CameraTest, ALowerResolutionCoarsensTheWorldButNotWhatIsDrawnOverIt) {
    Camera::Main()->SetCullingMask(LayerMask::Of(0));
    Build(
        R"({"position": [0, 0, -10], "Camera": {"isOrthographic": true, "order": 1, "cullingMask": ["UI"], "clears": "Depth"}})");
    AddSquare({-3, 0, 0}, Red);
    AddSquare({3, 0, 0}, Green)->Owner().SetLayer(Layers::Index("UI"));

    CurrentDevice().display.resolution = Resolution{750, 1334};
    // A square of 2 units covers 20 by 20 pixels.
    EXPECT_EQ(Snapshot().Count(Red), 400);

    CurrentDevice().display.resolution = Resolution{20, 20};
    const Snapshot coarse;
    EXPECT_THAT(coarse.At(-3, 0), Shows(Red));
    // The world is drawn coarsely and enlarged, so fewer pixels keep the exact red. The UI square
    // still has all its 400.
    EXPECT_LT(coarse.Count(Red), 300);
    EXPECT_EQ(coarse.Count(Green), 400);
}

TEST_F(CameraTest, VisibilityIsReportedWithoutGraphics) {
    const auto square = AddSquare({20, 0, 0}, Red);
    std::vector<bool> reports;
    square->VisibilityChanged().Subscribe(square, [&](bool isVisible) { reports.push_back(isVisible); });
    const auto expectAfterAFrame = [&](const std::vector<bool>& expected) {
        Step();
        // Emptying the list with each check means a report is expected once, in the frame of the
        // change.
        EXPECT_EQ(std::exchange(reports, {}), expected);
    };

    expectAfterAFrame({});
    // The square now spans 4.5 to 6.5 and so crosses the right edge of the view at 5. Being partly
    // in view counts as visible.
    square->GetTransform().SetPosition({5.5f, 0, 0});
    expectAfterAFrame({true});
    expectAfterAFrame({});
    Camera::Main()->SetCullingMask({});
    expectAfterAFrame({false});
    Camera::Main()->SetCullingMask(LayerMask::Everything());
    expectAfterAFrame({true});
    square->SetEnabled(false);
    expectAfterAFrame({false});
    EXPECT_FALSE(HasGraphics());
}

TEST_F(CameraTest, ASavedScreenshotReadsBackAsItWasDrawn) {
    AddSquare({-3, 3, 0}, Red);
    SaveScreenshot(DataDirectory() + "/shot.png");
    // Textures load by content name, so the saved file is first offered as content.
    Content::Provide("shot.png", CurrentDevice().files->ReadAll(DataDirectory() + "/shot.png"));
    EXPECT_THAT(Snapshot(Texture::Load("shot")).At(-3, 3), Shows(Red));
    // A missing directory is not created but reported as an error.
    EXPECT_THROW(SaveScreenshot(DataDirectory() + "/missing/shot.png"), Error);
}

}  // namespace

}  // namespace switchback
