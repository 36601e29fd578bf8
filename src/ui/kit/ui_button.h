#pragma once

#include <vector>

#include "engine/assets/bound_event.h"
#include "engine/scene/component.h"

namespace switchback {

class Button;

/// Shows and hides objects, and raises events, as the button on its object becomes interactable or stops being so.
class UIButton : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Refresh();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<SceneObject>> _objectsShownWhenInteractable;
    std::vector<Ref<SceneObject>> _objectsHiddenWhenInteractable;
    BoundEvent<bool> _onInteractableChanged;
    BoundEvent<> _onInteractable;
    BoundEvent<> _onNotInteractable;

    Ref<Button> _button;
    bool _wasInteractable = false;
};

}  // namespace switchback
