#pragma once

#include <vector>

#include "engine/assets/bound_event.h"
#include "engine/widgets/controls/control.h"

namespace switchback {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    friend class Toggle;

    bool _allowsNone = false;  ///< Whether the toggle that is on can be switched off.

    std::vector<Ref<Toggle>> _members;
};

/// A control that each tap switches on or off.
class Toggle : public Control {
public:
    void Fields(FieldVisitor& field) override;

    bool IsOn() const { return _isOn; }
    /// The others of its group go off, and raise that, before this one raises its own change.
    void SetOn(bool isOn);
    /// For showing a state that is kept elsewhere: it raises nothing and leaves its group alone.
    void SetOnQuietly(bool isOn);
    BoundEvent<bool>& ValueChanged() { return _valueChanged; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// One that joins a group in which another is already on goes off.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsGrouped() const { return _group && IsActiveAndEnabled(); }
    Ref<Toggle> OtherThatIsOn() const;
    void Change(bool isOn);
    void ShowMark();

    bool _isOn = false;
    Ref<Graphic> _mark;  ///< Visible while it is on.
    Ref<ToggleGroup> _group;
    BoundEvent<bool> _valueChanged;
};

}  // namespace switchback
