/*
 * Tests widgets that live in the world instead of on the screen: a gauge, text popups and a
 * landing marker. The gauge and the marker are built from templates, while popups are spawned from
 * the pool that GameUI holds, so the fixture starts the game first.
 */
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "support/game_test.h"
#include "ui/root/game_ui.h"
#include "ui/world/ui_gauge_completion.h"
#include "ui/world/ui_text_popup.h"

namespace switchback {
namespace {

class WorldWidgetsTest : public GameTest {
protected:
    WorldWidgetsTest() { StartGame(); }
};

TEST_F(WorldWidgetsTest, AGaugeStartsHiddenFadesBothWaysAndReturnsToItsSize) {
    const Ref<SceneObject> object = Build(R"({"template": "templates/ui/world/gauge"})");
    const Ref<UIGaugeCompletion> gauge = object->Find<UIGaugeCompletion>();
    const Vector3 size = object->GetTransform().LocalScale();
    EXPECT_FALSE(gauge->Enabled() || object->Find<Canvas>()->Enabled());

    gauge->SetEnabled(true);
    gauge->SetScaleUp(true);
    RunFor(0.4f);
    EXPECT_EQ(object->Find<CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 0.0115f);

    // The canvas outlives the disabling until the fade-out is over, and the object shrinks back to
    // the size measured at the start.
    gauge->SetEnabled(false);
    gauge->SetScaleUp(false);
    EXPECT_TRUE(object->Find<Canvas>()->Enabled());
    RunFor(0.4f);
    EXPECT_FALSE(object->Find<Canvas>()->Enabled());
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, size.x);
}

TEST_F(WorldWidgetsTest, TextPopupsStackUpShowAndReturnToThePool) {
    for (const auto animation :
         {UITextPopup::AnimationType::Damage, UITextPopup::AnimationType::Soft, UITextPopup::AnimationType::Block}) {
        const auto popup = GameUI::Instance().TextPopupWorldspaceTemplate()->Spawn().As<UITextPopup>();
        popup->SetAnimation(animation);
        popup->Display(2);
        // The sorting order is 12 plus the value of the animation, so popups of different kinds
        // have a fixed order among themselves.
        EXPECT_EQ(popup->Owner().Find<Canvas>()->SortingOrder(), 12 + static_cast<int>(animation));
        RunFor(0.2f);
        EXPECT_EQ(popup->Owner().FindInChildren<CanvasGroup>()->Alpha(), 1);
        // By now 0.6 s have passed, and the popup must have gone back to the pool by itself.
        RunFor(0.4f);
        EXPECT_TRUE(popup->IsUnspawned());
    }
}

TEST_F(WorldWidgetsTest, TheLandingMarkerLiesOnTheGroundBelowOrOutOfSight) {
    const Ref<SceneObject> glider = Build(R"({"children": [{"template": "templates/ui/world/landing_marker"}]})");
    const Ref<SceneObject> marker = glider->FindChild("LandingMarker");
    // The marker lies 0.1 above the ground at height 0, so its local height is 0.1 minus that of
    // the glider: -1.9 at 2 and -9.9 at 10. At 25 the ground is too far away, and the marker is
    // parked 50 below the glider, out of sight.
    for (const auto& [height, markerY, showsLine] :
         {std::tuple(2.0f, -1.9f, false), std::tuple(10.0f, -9.9f, true), std::tuple(25.0f, -50.0f, true)}) {
        glider->GetTransform().SetPosition({5, height, 5});
        Step(2);
        EXPECT_NEAR(marker->GetTransform().LocalPosition().y, markerY, 0.01f);
        EXPECT_EQ(marker->FindChild("Line")->IsActiveSelf(), showsLine);
    }
}

}  // namespace
}  // namespace switchback
