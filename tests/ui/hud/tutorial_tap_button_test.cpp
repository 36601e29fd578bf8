/*
 * Checks that a tutorial prompt laid over a freshly built button lands on the same screen point,
 * that its wait runs until the tap, and that the tap then hides the prompt and disables the HUD.
 */
#include "support/game_test.h"
#include "support/widget_test.h"
#include "ui/hud/ui_hud.h"
#include "ui/hud/ui_hud_tutorial_tap_button.h"
#include "ui/kit/button_plus.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

using TutorialTapButtonTest = GameTest;

TEST_F(TutorialTapButtonTest, ItCoversTheButtonUntilTheTapAndThenPutsThingsBack) {
    StartGame();
    UIHUD& hud = *GameUI::Instance().HUD();
    SceneObject& prompt = hud.TutorialTapButton()->Owner();
    // An inactive button must be tappable while the prompt is up, yet end inactive again, so both
    // starting flags are tried.
    for (const bool wasActive : {true, false}) {
        const Ref<SceneObject> button = Build(R"({"template": "templates/ui/kit/button", "rect": {"at": [100, 200]}})",
                                              {.parent = hud.GetTransform()});
        button->SetActive(wasActive);

        const RoutineHandle wait = hud.TutorialTapButton()->Show(button->Find<Button>());
        RunFor(0.5f);
        EXPECT_TRUE(wait.IsRunning());
        EXPECT_THAT(ScreenPointOf(prompt) - ScreenPointOf(button), IsAbout(0, 0));

        Tap(button);
        EXPECT_FALSE(wait.IsRunning());
        EXPECT_FALSE(hud.Enabled());
        EXPECT_FALSE(prompt.IsActiveSelf());
        EXPECT_EQ(button->IsActiveSelf(), wasActive);
        // Removed at once, so the next pass does not build on the same spot over an old button.
        DestroyNow(button);
    }
}

}  // namespace
}  // namespace switchback
