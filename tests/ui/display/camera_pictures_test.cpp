/*
 * Checks the pictures that the interface takes with cameras: the blurred world behind a screen and
 * the portrait of the player. The blur makes the main camera draw into a small texture, so the
 * tests watch the camera's target to see when it is borrowed and given back. The portrait is
 * rendered for real and judged by single pixels.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "game/settings.h"
#include "support/game_test.h"
#include "ui/display/player_portrait_snapshot.h"
#include "ui/display/ui_blur.h"
#include "ui/display/ui_poolable_image.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

class CameraPicturesTest : public GameTest {
protected:
    CameraPicturesTest() { StartGame(); }
};

TEST_F(CameraPicturesTest, TheBlurBorrowsTheMainCameraOnlyWhileAskedForAndAllowed) {
    const Ref<UIBlur> blur = Scene::Find<UIBlur>();
    Settings& settings = *Game::Instance().Settings();
    const Camera& camera = *Camera::Main();
    // With game time stopped, the 0.2 second fades below must still finish.
    Time::SetScale(0);

    blur->SetActive(true, 0.2f);
    ASSERT_TRUE(camera.Target());
    EXPECT_EQ(camera.Target()->Width(), settings.SDResolution().width / 6);

    settings.SetGraphics(Settings::GraphicsQualityType::Eco);
    // Low quality takes the texture away but not the request, so the blur returns with the
    // quality.
    EXPECT_FALSE(camera.Target());
    EXPECT_TRUE(blur->Active());
    settings.SetGraphics(Settings::GraphicsQualityType::Normal);
    EXPECT_TRUE(camera.Target());

    blur->SetActive(false, 0.2f);
    // Halfway through the fade-out the blur is asked for again. The abandoned fade must not
    // release the camera later.
    RunFor(0.1f);
    blur->SetActive(true, 0.2f);
    RunFor(0.5f);
    EXPECT_TRUE(camera.Target());
    blur->SetActive(false, 0.2f);
    RunFor(0.3f);
    EXPECT_FALSE(camera.Target());
}

TEST_F(CameraPicturesTest, TheBlurredWorldStaysWhereItWasOnTheScreenAlsoAfterAResize) {
    const Ref<UIBlur> blur = Scene::Find<UIBlur>();
    const Vector3 landmark = PlayerPosition() + Vector3(3, 0, 2);
    blur->SetActive(true, 0);
    CurrentDevice().screen = {1200, 700};
    RunFor(1);
    ASSERT_TRUE(Camera::Main()->Target());
    // The camera draws into a smaller texture here, so the position has to be scaled back to the
    // screen to match the unblurred one.
    const Vector3 blurred = UIPoolableImage::GetScreenPosition(landmark);

    blur->SetActive(false, 0);
    Step(2);
    EXPECT_LT(Distance(blurred, UIPoolableImage::GetScreenPosition(landmark)), 2.0f);
}

TEST_F(CameraPicturesTest, ThePortraitShowsThePlayerOnAClearGroundAndLeavesNoCopyBehind) {
    StartOffscreenGraphics();
    const Ref<PlayerPortraitSnapshot> studio = GameUI::Instance().PlayerPortraitSnapshot();
    studio->Capture();

    const Texture& portrait = *studio->CurrentPortrait()->GetTexture();
    EXPECT_EQ(portrait.Width(), 256);
    EXPECT_EQ(portrait.Pixel(128, 128).a, 1.0f);
    EXPECT_EQ(portrait.Pixel(255, 255).a, 0.0f);
    EXPECT_EQ(studio->CurrentPreview()->Size(), Vector2(512));
    // No frame is stepped after the capture, so the copy must already be gone when it returns.
    EXPECT_EQ(studio->Owner().FindChild("Set/Pivot")->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace switchback
