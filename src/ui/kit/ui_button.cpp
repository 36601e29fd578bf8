/*
 * Copies a button's interactable state to other objects and to events, by comparing it each frame
 * with the state applied last. OnCreate applies it without comparing, so a button that starts out
 * not interactable is handled although the stored flag is already false.
 */
#include "ui/kit/ui_button.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/button.h"

namespace switchback {

void UIButton::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_objectsShownWhenInteractable", _objectsShownWhenInteractable);
    field("_objectsHiddenWhenInteractable", _objectsHiddenWhenInteractable);
    field("_onInteractableChanged", _onInteractableChanged);
    field("_onInteractable", _onInteractable);
    field("_onNotInteractable", _onNotInteractable);
}

void UIButton::Refresh() {
    // Read once, so that everything below agrees on one state even if a handler switches the
    // button; OnFrame picks that change up later.
    const bool isInteractable = _button->IsInteractable();
    _wasInteractable = isInteractable;
    for (const Ref<SceneObject>& object : _objectsShownWhenInteractable) {
        object->SetActive(isInteractable);
    }
    for (const Ref<SceneObject>& object : _objectsHiddenWhenInteractable) {
        object->SetActive(!isInteractable);
    }
    _onInteractableChanged.Raise(isInteractable);
    (isInteractable ? _onInteractable : _onNotInteractable).Raise();
}

void UIButton::OnCreate() {
    _button = Owner().Find<Button>();
    Refresh();
}

void UIButton::OnFrame() {
    if (_button->IsInteractable() != _wasInteractable) {
        Refresh();
    }
}

}  // namespace switchback
