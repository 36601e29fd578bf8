#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace switchback {

/// Shows the way to the current objective: from afar an arrow beside the player, close by one above the target.
class AidArrow : public Component {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<Transform>& CurrentTarget() const { return _currentTarget; }
    /// None hides both arrows.
    void SetCurrentTarget(const Ref<Transform>& target);

    /// Extra height of the arrow above the target. A new target resets it.
    float YOffsetPosition() const { return _yOffsetPosition; }
    void SetYOffsetPosition(float offset) { _yOffsetPosition = offset; }

    /// Only marks a place, however far the player is: for while the camera looks at it.
    void SetTargetTileArrow(const Ref<Transform>& target);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void ShowArrows(bool besidePlayer, bool aboveTarget);

    Ref<SceneObject> _playerArrow;
    Ref<SceneObject> _playerArrowContainer;
    float _playerArrowPivot = 0;  ///< Its distance from the player.
    Ref<SceneObject> _tileArrow;
    Ref<SceneObject> _tileArrowContainer;

    Ref<Transform> _currentTarget;
    float _basePositionY = 0;
    float _yOffsetPosition = 0;
    Tween _playerArrowTween;
    Tween _tileArrowTween;
};

}  // namespace switchback
