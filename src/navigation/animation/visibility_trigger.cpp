/*
 * Passes the visibility events of the renderers on its object to a list of handlers. The state is
 * remembered, so handlers given later through Initialize learn it at once.
 */
#include "navigation/animation/visibility_trigger.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace switchback {

void VisibilityTrigger::Initialize(const Ref<SceneObject>& root, std::span<const Ref<Component>> targets) {
    if (root) {
        _handlers = root->FindAllInChildren<IVisibilityTriggerHandler>();
    }
    for (const Ref<Component>& target : targets) {
        // A target that is no handler is passed over; one that is also found under the root is
        // listed twice.
        if (const auto handler = target.As<IVisibilityTriggerHandler>()) {
            _handlers.push_back(handler);
        }
    }
    InitializeInternal();
}

void VisibilityTrigger::OnCreate() {
    for (const Ref<Renderer>& renderer : Owner().FindAll<Renderer>()) {
        renderer->VisibilityChanged().Subscribe(this, &VisibilityTrigger::SetVisible);
    }
}

void VisibilityTrigger::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    // Loops over a copy, because a handler may call Initialize and change the list meanwhile.
    for (const Ref<IVisibilityTriggerHandler>& handler : std::vector(_handlers)) {
        if (handler) {
            handler->OnVisibilityChanged(isVisible);
        }
    }
}

void AutoInitializeVisibilityTrigger::Fields(FieldVisitor& field) {
    VisibilityTrigger::Fields(field);
    field("_root", _root);
    field("_targets", _targets);
}

void AutoInitializeVisibilityTrigger::OnCreate() {
    VisibilityTrigger::OnCreate();
    Initialize(_root, _targets);
}

}  // namespace switchback
