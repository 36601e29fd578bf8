/*
 * Subscribes at creation to the renderers its owner finds, and on each change asks them all again
 * to decide whether the target is enabled.
 */
#include "foundation/components/enable_when_visible.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace switchback {

void EnableWhenVisible::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_targetScript", _targetScript);
}

// The target keeps the state it was given until the first change arrives.
void EnableWhenVisible::OnCreate() {
    for (const Ref<Renderer>& renderer : Owner().FindAll<Renderer>()) {
        renderer->VisibilityChanged().Subscribe(this, &EnableWhenVisible::FollowVisibility);
    }
}

void EnableWhenVisible::FollowVisibility() {
    const auto isVisible = [](const Ref<Renderer>& renderer) { return renderer->IsVisible(); };
    _targetScript->SetEnabled(std::ranges::any_of(Owner().FindAll<Renderer>(), isVisible));
}

}  // namespace switchback
