/*
 * Switches toggles on and off, alone or within a group. SetOn decides whether a change is allowed,
 * and Change carries it out and switches off another member that is on. Toggles join the group's
 * list when enabled and leave it when disabled, so disabled ones hold nobody back.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/assets/fields.h"
#include "engine/widgets/graphics/graphic.h"

namespace switchback {

void ToggleGroup::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("allowsNone", _allowsNone);
}

void Toggle::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("isOn", _isOn);
    field("mark", _mark);
    field("group", _group);
    field("onValueChanged", _valueChanged);
}

void Toggle::SetOn(bool isOn) {
    // In such a group the toggle that is on goes off only when another comes on, which calls
    // Change directly and so skips this check.
    const bool mustStayOn = _isOn && IsGrouped() && !_group->_allowsNone;
    if (isOn != _isOn && !mustStayOn) {
        Change(isOn);
    }
}

void Toggle::SetOnQuietly(bool isOn) {
    _isOn = isOn;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (Responds()) {
        GiveFeedback();
        SetOn(!_isOn);
    }
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowMark();
    if (_group) {
        _group->_members.emplace_back(this);
        if (_isOn && OtherThatIsOn()) {
            // SetOn would refuse this in a group that must keep one on.
            Change(false);
        }
    }
}

void Toggle::OnDisable() {
    Control::OnDisable();
    if (_group) {
        std::erase(_group->_members, this);
    }
}

Ref<Toggle> Toggle::OtherThatIsOn() const {
    if (IsGrouped()) {
        for (const Ref<Toggle>& member : _group->_members) {
            if (member != this && member->_isOn) {
                return member;
            }
        }
    }
    return {};
}

void Toggle::Change(bool isOn) {
    _isOn = isOn;
    ShowMark();
    // The other finds this one already on during its own Change, but as it is going off it does
    // not switch this one back.
    if (const Ref<Toggle> other = OtherThatIsOn(); other && isOn) {
        other->Change(false);
    }
    _valueChanged.Raise(isOn);
}

void Toggle::ShowMark() {
    if (_mark) {
        _mark->SetTint(Colors::White.WithAlpha(_isOn ? 1.0f : 0.0f));
    }
}

}  // namespace switchback
