/*
 * Checks the root of the interface from outside: a test calls UI() or a menu, lets time pass with
 * RunFor or Step, and reads the outcome off widgets looked up by name. Fades pair up like a
 * counter, and open menus form a stack whose order sets their sorting. The open menus also drive
 * the backdrop, the camera masks and the HUD. The last test needs no interface, so it runs on
 * EngineTest and loads its own terms before asking for translations.
 */
#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/scene/layer.h"
#include "presentation/camera/target_camera.h"
#include "ui/interface_fixture.h"
#include "ui/root/localization_utils.h"
#include "ui/root/ui_loading_bar.h"
#include "ui/root/ui_loading_spinner.h"
#include "ui/root/ui_menu.h"
#include "ui/root/ui_ray_fx.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

class GameUITest : public InterfaceTest {
protected:
    static Ref<UIMenu> Menu(std::string_view name) { return OnScreen<UIMenu>(name); }
    static int OrderOf(std::string_view name) { return OnScreen<Canvas>(name)->SortingOrder(); }
    // While this raycaster is enabled the fade canvas takes the touches, even if the fade itself
    // is nearly transparent.
    static bool FadeCatchesTouches() { return OnScreen<CanvasRaycaster>("Fade")->Enabled(); }
    static LayerMask UIMask() { return TargetCamera::Instance().UICamera()->CullingMask(); }
};

// Fades behave like a count: two fade-ins make 2, so the first fade-out brings it to 1 and changes
// nothing, and the second brings it to 0 and clears the screen. A call that does not act returns a
// none handle.
TEST_F(GameUITest, OnlyTheFirstFadeInAndTheLastFadeOutAct) {
    const auto spinner = OnScreen<UILoadingSpinner>("Loading/Spinner");
    // With the scale at zero the fade must still end within 0.3 s, so it may not run on scaled
    // time.
    Time::SetScale(0);
    EXPECT_FALSE(UI().FadeScreen(true, 0.2f).IsNone());
    EXPECT_TRUE(UI().FadeScreen(true, 0.2f, true).IsNone());
    EXPECT_TRUE(UI().FadeScreen(false, 0.2f).IsNone());
    RunFor(0.3f);
    EXPECT_EQ(UI().FadeScreenColor(), Colors::Black);
    EXPECT_TRUE(spinner->Enabled());

    UI().FadeScreen(false, 0.2f);
    EXPECT_FALSE(spinner->Enabled());
    // Touches stay caught for as long as the fade-out runs and are let through once the alpha has
    // reached 0.
    EXPECT_TRUE(FadeCatchesTouches());
    RunFor(0.3f);
    EXPECT_EQ(UI().FadeScreenColor().a, 0);
    EXPECT_FALSE(FadeCatchesTouches());

    // The count goes from 0 to -1 and back to 0, so this fade-in never reaches the 1 that would
    // darken the screen.
    UI().FadeScreen(false, 0);
    UI().FadeScreen(true, 0);
    EXPECT_EQ(UI().FadeScreenColor().a, 0) << "the unpaired fade-out swallows one fade-in";
}

TEST_F(GameUITest, AColourSetByHandOutlastsARunningFade) {
    UI().FadeScreen(true, 0);
    UI().FadeScreen(false, 0.3f);
    // Setting the colour has to stop the running fade, which would otherwise overwrite the black
    // within the 0.5 s that follow.
    UI().SetFadeScreenColor(Colors::Black);
    RunFor(0.5f);
    EXPECT_EQ(UI().FadeScreenColor(), Colors::Black);
    // The message menu sorts above the fade, so it can be read on a black screen.
    EXPECT_GT(OrderOf("Message"), OrderOf("Fade"));

    // A transparent colour set by hand releases the touches too, just as a finished fade-out does.
    UI().SetFadeScreenColor(Colors::Black.WithAlpha(0));
    EXPECT_FALSE(FadeCatchesTouches());
}

TEST_F(GameUITest, MenusAreSortedByTheirPlaceOnTheStack) {
    for (const char* name : {"Settings", "Survey", "Community", "Message"}) {
        Menu(name)->Show();
    }
    // A place on the stack is worth 100: Settings 0, Survey 100, Community 200. Message is fourth
    // and adds its own base, 6000 + 300.
    EXPECT_EQ(OrderOf("Community"), 200);
    EXPECT_EQ(OrderOf("Message"), 6300);

    Menu("Message")->Hide();
    // Hiding a menu from the middle closes the gap, so Community drops from 200 to 100, while the
    // hidden Message falls back to its bare base of 6000.
    Menu("Survey")->Hide();
    EXPECT_EQ(OrderOf("Message"), 6000);
    EXPECT_FALSE(Menu("Survey")->GetCanvas()->OverridesSorting());
    EXPECT_EQ(OrderOf("Community"), 100);
    // The dialog fade lies half a step below the top menu: above Settings at 0 and below Community
    // at 100.
    EXPECT_EQ(OrderOf("DialogFade"), 50);

    // Registering a menu that is already active moves it to the top instead of adding it twice, so
    // the two swap places.
    UI().RegisterActiveMenu(*Menu("Settings"));
    EXPECT_EQ(OrderOf("Community"), 0);
    EXPECT_EQ(OrderOf("Settings"), 100);

    UI().HideAllMenus();
    EXPECT_TRUE(UI().ActiveMenus().empty());
    EXPECT_TRUE(UI().HUD()->Enabled());
}

TEST_F(GameUITest, OpenMenusDriveTheBackdropTheCamerasAndTheDisplay) {
    const Ref<Camera> camera = TargetCamera::Instance().MainCamera();
    Menu("Confirmation")->Show();
    Menu("Survey")->Show();
    RunFor(0.3f);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_TRUE(OnScreen<Canvas>("DialogFade")->Enabled());
    EXPECT_FLOAT_EQ(OnScreen<Image>("Backdrop")->Alpha(), 0.8f);

    Menu("Survey")->Hide();
    // During the hide animation the UI camera is on the cinematic mask, and the full mask returns
    // once the animation is over. The HUD stays undrawn because Confirmation is still open.
    EXPECT_EQ(UIMask(), Layer::MaskUICinematic());
    RunFor(0.3f);
    EXPECT_EQ(UIMask(), Layer::MaskUIAll());
    EXPECT_FALSE(OnScreen<Canvas>("DialogFade")->Enabled());
    EXPECT_FALSE(UI().HUD()->GetCanvas()->Enabled());

    Menu("Confirmation")->Hide();
    EXPECT_TRUE(camera->Enabled());
    // The HUD comes back from off screen: its left part starts at -600 and needs up to 1.1 s to
    // slide to 0.
    EXPECT_EQ(OnScreen<RectTransform>("HUD/Safe/Left")->AnchoredPosition().x, -600);
    RunFor(1.1f);
    EXPECT_EQ(OnScreen<RectTransform>("HUD/Safe/Left")->AnchoredPosition().x, 0);
}

TEST_F(GameUITest, AScreenStaysDrawnThroughItsHideAnimationAndItsElementsFollowIt) {
    const Ref<UIMenu> menu = Menu("Survey");
    const auto glint = OnScreen<UIRayFX>("Survey/Panel/Open/Glint/Ray");
    EXPECT_FALSE(glint->Enabled());
    menu->Show();
    EXPECT_TRUE(glint->Enabled());
    RunFor(2.375f);
    EXPECT_NEAR(glint->Owner().Find<RectTransform>()->AnchoredPosition().x, 0, 40);

    // A hiding menu still counts as shown until its animation ends, but its elements already see
    // their canvas as not shown and can stop at once.
    menu->Hide();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_FALSE(glint->IsCanvasShown());
    Step(3);
    // Showing the menu three frames into the hide must cancel that hide, or its end would switch
    // the canvas off under the reopened menu.
    menu->Show();
    RunFor(0.5f);
    EXPECT_TRUE(menu->GetCanvas()->Enabled());
    EXPECT_EQ(menu->GetCanvasGroup()->Alpha(), 1);

    menu->Hide();
    RunFor(0.2f);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(menu->GetCanvas()->Enabled());
}

TEST_F(GameUITest, TheSceneCanBeReplacedWhileMenusAreOpen) {
    Menu("Settings")->Show();
    // Two open menus make sure that the teardown meets a stack that is not empty.
    Menu("Rating")->Show();
    Content::Provide("scenes/empty.json", R"({"objects": []})");
    Scene::Load("scenes/empty");
    Step(2);
    EXPECT_FALSE(GameUI::HasInstance());
}

TEST_F(GameUITest, CinematicModeHoldsThePlayerAndAnnouncesEachChangeOnce) {
    int changes = 0;
    GameUI::InCinematicModeChanged().Subscribe(UI(), [&] { ++changes; });
    UI().SetCinematicMode(true, true);
    // The mode is already on, so a repeated call raises no second event, even with a different
    // second argument.
    UI().SetCinematicMode(true, false);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Player().DisableMoveInput());

    UI().SetCinematicMode(false, false);
    RunFor(0.2f);
    // The cinematic group is still opaque after 0.2 s and gone by 0.8 s, and the player can move
    // again by then.
    EXPECT_EQ(OnScreen<CanvasGroup>("Cinematic")->Alpha(), 1);
    RunFor(0.6f);
    EXPECT_EQ(OnScreen<CanvasGroup>("Cinematic")->Alpha(), 0);
    EXPECT_FALSE(Player().DisableMoveInput());
}

TEST_F(GameUITest, PausingTwiceKeepsTheFirstTimeScale) {
    Time::SetScale(0.5f);
    UI().SetIsTimePaused(true);
    // The second pause finds a scale of 0. Were it to save that, unpausing would restore 0 and
    // leave the game frozen.
    UI().SetIsTimePaused(true);
    UI().SetIsTimePaused(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(GameUITest, LoadingWidgetsShowTheirProgress) {
    UI().LoadingBar()->SetMaxValue(3 * 1024 * 1024);
    UI().LoadingBar()->SetPercent(0.5f);
    // A step of 0.0005 is too small to be taken over, so the percentage stays at exactly 0.5 and
    // the text at half of 3 MB.
    UI().LoadingBar()->SetPercent(0.5005f);
    EXPECT_EQ(TextOf("Loading/Bar/Size"), "1.5 MB / 3 MB");
    EXPECT_EQ(UI().LoadingBar()->Percent(), 0.5f);

    const auto spinner = OnScreen<UILoadingSpinner>("Loading/Spinner");
    spinner->SetEnabled(true);
    RunFor(3);
    EXPECT_NEAR(spinner->Progress(), 0.41f, 0.01f);
    // Disabling does not cut the spinner off: it first runs its progress up to 1 and fades out,
    // within 0.55 s.
    spinner->SetEnabled(false);
    RunFor(0.55f);
    EXPECT_EQ(spinner->Progress(), 1);
    EXPECT_EQ(spinner->Owner().Find<CanvasGroup>()->Alpha(), 0);
}

using LocalizationUtilsTest = EngineTest;

TEST_F(LocalizationUtilsTest, FollowsTheLanguageAndFallsBack) {
    using namespace LocalizationUtils;
    // A term is either a set of languages or one plain string. The plain ones here are keyed by
    // material name and hold the path of the replacement.
    SourceData().AddTerms(R"({"Hello": {"en": "Hello", "fr": "Salut", "description": "A greeting."},
                              "text": "materials/widget", "sprite": "materials/missing"})",
                          "test");
    SourceData().SetCurrentLanguageCode("fr");
    EXPECT_EQ(GetTranslation("Hello"), "Salut");
    // The default translation stays English although the current language is French.
    EXPECT_EQ(GetDefaultTranslationAndDescription("Hello").translation, "Hello");
    EXPECT_EQ(GetDefaultTranslationAndDescription("Unknown").description, std::nullopt);

    const auto localized = [](const char* path) {
        return GetLocalizedMaterialFromMaterial(LoadResource<Material>(path))->Name();
    };
    EXPECT_EQ(localized("materials/text"), "widget");
    // The replacement path of this material leads nowhere, so the material itself comes back. The
    // toon material has no term at all and ends the same way.
    EXPECT_EQ(localized("materials/sprite"), "sprite");
    EXPECT_EQ(localized("materials/toon"), "toon");
}

}  // namespace
}  // namespace switchback
