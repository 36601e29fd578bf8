#pragma once

#include "engine/widgets/pointer/pointer_event.h"
#include "ui/input/gesture.h"

namespace switchback {

/// Counts the turns of a finger that circles clockwise round a point of the screen.
class RotateGesture : public Gesture, public DragListener {
public:
    void Fields(FieldVisitor& field) override;

    /// Starts counting from zero. The progression keeps its value until the next step that counts.
    void Initialize() { _currentTurns = 0.0f; }

    float TargetTurns() const { return _targetTurns; }
    void SetTargetTurns(float turns) { _targetTurns = turns; }
    /// In screen pixels.
    Vector2 CenterPosition() const { return _centerPosition; }
    void SetCenterPosition(Vector2 position) { _centerPosition = position; }
    /// As a share of the screen's width.
    float CenterDeadzoneRadius() const { return _centerDeadzoneRadius; }
    void SetCenterDeadzoneRadius(float radius) { _centerDeadzoneRadius = radius; }

    /// Whether the latest step counted.
    bool IsValid() const { return _isValid; }
    void SetIsValid(bool isValid) { _isValid = isValid; }
    float CurrentProgression() const { return _currentProgression; }
    void SetCurrentProgression(float progression) { _currentProgression = progression; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { Initialize(); }

private:
    void Count(float degrees);

    float _maxAngleThreshold = 45.0f;  ///< Degrees that a step may stray from the circle.
    float _minDragDistance = 0.185f;   ///< Length of a step, as a share of the screen's width.

    Vector2 _lastPositionChecked;
    float _currentTurns = 0.0f;
    float _targetTurns = 6.0f;
    Vector2 _centerPosition{540.0f, 960.0f};
    float _centerDeadzoneRadius = 0.2f;
    bool _isValid = false;
    float _currentProgression = 0.0f;
};

}  // namespace switchback
