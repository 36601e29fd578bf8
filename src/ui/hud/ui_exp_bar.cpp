/*
 * Shows experience within the current level and climbs through gained levels one at a time.
 * `Refresh` merely stores the target while a climb runs, and `Climb` reads it again on each turn,
 * so one routine serves several changes. `_exp` is the number last written, and `_level` selects
 * the bounds that `SetExp` works in. Beyond level 1 the climb does not raise `_level` itself: it
 * relies on `SetLevel`, which `DOPunchLevel` calls at its end, having run by the time the level-up
 * show is over.
 */
#include "ui/hud/ui_exp_bar.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/text/text_label.h"
#include "engine/widgets/widget_tweens.h"
#include "foundation/numbers/clamps.h"
#include "game/levels/normal_level.h"
#include "ui/hud/ui_level_up.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

constexpr float LevelPollSeconds = 0.1f;
constexpr float MoveSeconds = 0.2f;
constexpr float FillUpSeconds = 0.4f;
constexpr float ArrivalSpread = 0.9f;  ///< Of the text's width.
constexpr Vector3 PunchAmount(0.5f);
constexpr float PunchSeconds = 0.2f;

}  // namespace

void UIExpBar::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_bar", _bar);
    field("_barMinValue", _barMinValue);
    field("_levelTransform", _levelTransform);
    field("_expText", _expText);
    field("_levelText", _levelText);
}

Ref<Transform> UIExpBar::ExpTransform() const {
    return _expText->GetTransform();
}

Vector3 UIExpBar::ExpLocalOffset() const {
    // A text 200 wide gives offsets from -90 to 90.
    return {Random::Range(-0.5f, 0.5f) * ArrivalSpread * _expText->GetRectTransform().Size().x, 0.0f, 0.0f};
}

// The bar's routines run on the interface root, since its own object is inactive at level 0.
void UIExpBar::OnStart() {
    GameUI::Instance().StartRoutine(ShowOnceLevelExists());
}

Routine UIExpBar::ShowOnceLevelExists() {
    // Stays hidden until there is a level to read bounds from; `SetLevel` then decides whether it
    // appears.
    Owner().SetActive(false);
    while (!NormalLevel::Current()) {
        co_await Seconds(LevelPollSeconds);
    }
    Refresh(NormalLevel::Current()->ExpPoints(), false);
}

void UIExpBar::Refresh(int exp, bool animate) {
    _targetExp = exp;
    if (_routine.IsRunning()) {
        return;
    }
    if (animate) {
        _routine = GameUI::Instance().StartRoutine(Climb());
    } else {
        // The level comes first, since `SetExp` takes its bounds from `_level` and checks whether
        // the object is active.
        SetLevel(NormalLevel::Current()->GetLevel(exp));
        SetExp(exp, 0.0f);
    }
}

Routine UIExpBar::Climb() {
    while (_targetExp != _exp && _level < NormalLevel::Current()->LevelMax()) {
        const auto [min, max] = NormalLevel::Current()->GetMinMaxExpPoints(_level);
        // Reaching the upper bound already counts as a level gained: with bounds 100 and 250, a
        // target of 249 moves the bar and 250 starts a level-up.
        if (_targetExp < max) {
            // The bar never goes down a level, so an empty one is as near as it gets to a lower target.
            if (Range(_targetExp, min, max) == _exp) {
                break;
            }
            co_await SetExp(_targetExp, MoveSeconds);
            continue;
        }

        _targetLevel = _level + 1;
        const float fillSeconds = _level < 0 ? 0.0f : FillUpSeconds;
        // Moves on before the bar does, so that `SetExp` uses the bounds of level 1 rather than
        // those of level 0.
        if (_level == 0) {
            _level = 1;
        }
        co_await SetExp(max, fillSeconds);
        co_await UILevelUp::Show();
        // The 0 is clamped to the lower bound of the level now set, which empties the bar.
        co_await SetExp(0, MoveSeconds);
    }
}

void UIExpBar::SetLevel(int level) {
    _level = level;
    _levelText->SetText(std::to_string(level));
    Owner().SetActive(level > 0);
}

Tween UIExpBar::SetExp(int exp, float duration) {
    const NormalLevel& level = *NormalLevel::Current();
    const auto [min, max] = level.GetMinMaxExpPoints(_level);
    const bool isMax = _level >= level.LevelMax();
    exp = Range(exp, min, max);
    // With bounds 100 and 250, 175 gives a fill of 0.5; a `_barMinValue` of 0.1 turns that into a
    // bar value of 0.55.
    const float fill = isMax ? 1.0f : InverseLerp(float(min), float(max), float(exp));
    const float barValue = Lerp(_barMinValue, 1.0f, fill);

    const auto write = [this, isMax, max](int value) {
        _exp = value;
        _expText->SetText(isMax ? "MAX" : fmt::format("{}/{}", value, max));
    };
    // Even an unchanged number sets the bar, because a new level brings new bounds and with them
    // another fill for the same number.
    if (duration <= 0.0f || exp == _exp || !Owner().IsActiveInHierarchy()) {
        _bar->SetValue(barValue);
        write(exp);
        return {};
    }

    const auto count = [this, write](float value) {
        // The tween steps in fractions, so the text is rewritten only when the whole number
        // changes.
        if (SaturateToInt(value) != _exp) {
            write(SaturateToInt(value));
        }
    };
    return TweenSequence(*this)
        .Add(TweenProgress(_bar, barValue, duration))
        .AddAlongside(TweenValue(*this, float(_exp), float(exp), duration, count))
        .Then([write, exp] { write(exp); });
}

Tween UIExpBar::DOPunchLevel() {
    return PunchScale(_levelTransform, PunchAmount, PunchSeconds).TiedTo(*this).Then([this] {
        SetLevel(_targetLevel);
    });
}

}  // namespace switchback
