#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace switchback {

class ProgressBar;
class TextLabel;

/// The player's experience and level. It is hidden at level 0.
class UIExpBar : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// The badge.
    const Ref<Transform>& LevelTransform() const { return _levelTransform; }
    /// Where experience flies to.
    Ref<Transform> ExpTransform() const;
    /// A random offset from `ExpTransform`, which spreads what arrives along the text.
    Vector3 ExpLocalOffset() const;

    /// With `animate` it climbs level by level, with a show for each. A running climb takes up the new target.
    void Refresh(int exp, bool animate);
    void SetLevel(int level);
    /// Moves the bar within the level that it shows. Gives no tween when that is done at once.
    Tween SetExp(int exp, float duration);
    /// The badge then shows the level that is being gained.
    Tween DOPunchLevel();

protected:
    void OnStart() override;

private:
    Routine ShowOnceLevelExists();
    Routine Climb();

    Ref<ProgressBar> _bar;
    float _barMinValue = 0.0f;  ///< The bar's value for an empty level.
    Ref<Transform> _levelTransform;
    Ref<TextLabel> _expText;
    Ref<TextLabel> _levelText;

    RoutineHandle _routine;
    int _targetExp = 0;
    int _exp = 0;
    int _targetLevel = 0;
    int _level = 0;
};

}  // namespace switchback
