#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "navigation/animation/visibility_trigger_handler.h"

namespace switchback {

/// Tells its handlers whether any camera sees the renderer on its object.
class VisibilityTrigger : public Component {
public:
    bool IsVisible() const { return _isVisible; }

    /// The handlers on and under `root`, if it is given, replace the present ones; those among `targets` are added.
    /// All are then told the current state.
    void Initialize(const Ref<SceneObject>& root, std::span<const Ref<Component>> targets = {});
    void Initialize(std::span<const Ref<Component>> targets) { Initialize(nullptr, targets); }

protected:
    void OnCreate() override;
    void InitializeInternal() { SetVisible(_isVisible); }

private:
    void SetVisible(bool isVisible);

    std::vector<Ref<IVisibilityTriggerHandler>> _handlers;
    bool _isVisible = false;
};

/// A `VisibilityTrigger` whose handlers are named in content.
class AutoInitializeVisibilityTrigger : public VisibilityTrigger {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> _root;
    std::vector<Ref<Component>> _targets;
};

}  // namespace switchback
