/*
 * Plays the level-up badge as one routine on a throwaway copy of a template. Enabling the copy
 * starts `Play`, which scales the badge up, turns the rays behind it, sends it to the experience
 * bar, waits for the bar's punch and destroys the copy.
 */
#include "ui/hud/ui_level_up.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/hud/ui_exp_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"
#include "ui/root/spin.h"

namespace switchback {
namespace {

constexpr float LeadInSeconds = 0.5f;
constexpr float FadeSeconds = 0.5f;
constexpr float BurstSeconds = 0.3f;
constexpr float RaysDelay = 0.2f;
constexpr float RaysSecondsPerTurn = 2.0f;
constexpr float RaysSeconds = 2.0f;
constexpr float FlightSeconds = 0.45f;
constexpr float ShrinkSeconds = 0.4f;
constexpr Vector3 ArrivalScale(0.25f);

}  // namespace

RoutineHandle UILevelUp::Show() {
    const GameUI& ui = GameUI::Instance();
    // The handle is read straight from the copy, so this relies on `OnEnable` having run by the
    // time `MakeCopy` returns.
    return MakeCopy(ui.LevelUp(), {.parent = ui.ScreenSpaceTransform()})->_routine;
}

void UILevelUp::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_icon", _icon);
    field("_rays", _rays);
    field("_canvasGroup", _canvasGroup);
}

void UILevelUp::OnEnable() {
    _routine = StartRoutine(Play());
}

Routine UILevelUp::Play() {
    _icon->SetLocalScale(Vectors::Zero);
    _rays->Owner().SetActive(false);
    co_await Seconds(LeadInSeconds);
    co_await TweenAlpha(_canvasGroup, 1.0f, FadeSeconds);
    co_await TweenScale(_icon, Vectors::One, BurstSeconds).Eased(Ease::OutBounce);
    co_await Seconds(RaysDelay);

    _rays->Owner().SetActive(true);
    Spin(_rays, RaysSecondsPerTurn);
    co_await Seconds(RaysSeconds);
    _rays->Owner().SetActive(false);

    const Ref<UIExpBar> bar = GameUI::Instance().HUD()->ExpBar();
    // The flight isn't awaited, so it runs alongside the shrinking. That ends after 0.4 seconds,
    // and the bar's punch starts about 0.05 seconds before the badge arrives.
    TweenPosition(_icon, bar->LevelTransform()->Position(), FlightSeconds);
    co_await TweenScale(_icon, ArrivalScale, ShrinkSeconds);
    co_await bar->DOPunchLevel();

    co_await TweenAlpha(_canvasGroup, 0.0f, FadeSeconds);
    _icon->SetAnchoredPosition(Vector2(0.0f));
    Destroy(Owner());
}

}  // namespace switchback
