#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_event.h"
#include "foundation/scene/companions.h"

namespace switchback {

class Button;

/// Clicks a button over and over, in game time, while a finger holds it. The click on release comes on top.
class PressRepeater : public Component, public PressListener {
public:
    void Fields(FieldVisitor& field) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

    virtual Ref<Button> RepeatedButton() const = 0;

private:
    float _firstTimeDelay = 0.5f;   ///< Seconds before the first interval begins.
    float _timeBetweenCall = 0.1f;  ///< Seconds.

    bool _isHeld = false;
    double _lastTriggerEvent = 0.0;
};

/// Repeats the button that its object has at creation.
class HoldButton : public PressRepeater {
protected:
    void OnCreate() override;
    Ref<Button> RepeatedButton() const override { return _button; }

private:
    Ref<Button> _button;
};

/// Repeats its object's button, and gives the object one if it has none.
class RepeatButton : public PressRepeater {
public:
    Ref<switchback::Button> Button() const;

protected:
    Ref<switchback::Button> RepeatedButton() const override { return Button(); }

private:
    GetOrAdd<switchback::Button> _button;
};

}  // namespace switchback
