#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace switchback {

/// Bobs its object up and down while enabled, and puts it back at the start of the bob when disabled.
class FloatingAnimation : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override { RewindAndKillTweens(_tweenTarget); }

private:
    Tween StartBob() const;

    float _minY = -0.15f;
    float _maxY = 0.0f;
    float _loopDuration = 3.0f;  ///< Seconds each way.
    bool _isLocal = true;
    bool _isWorldSpace = true;  ///< Off for a widget, whose anchored position moves.

    TweenToken _tweenTarget;
};

/// Moves its object from one place to another and back, over and over, while enabled.
class MoveYoyoAnimation : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override { KillTweens(_tweenTarget); }

private:
    Vector3 _startPosition;
    Vector3 _endPosition;
    bool _isLocal = false;
    float _duration = 0.0f;  ///< Seconds each way.

    TweenToken _tweenTarget;
};

/// Sweeps a glint from where it was created to an end position and on beyond it, then starts again.
class ReflectionAnimation : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Vector3 _endPosition;
    float _duration = 0.0f;  ///< Seconds to the end position.
    float _delay = 0.0f;     ///< The whole cycle, in multiples of the duration.

    Vector3 _startPosition;
};

/// Makes its object swell and shrink at an even pace.
class ScaleYoyoAnimation : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    float _minScale = 1.0f;
    float _maxScale = 1.2f;
    float _loopDuration = 1.0f;  ///< Seconds each way.

    Vector3 _startScale;
};

}  // namespace switchback
