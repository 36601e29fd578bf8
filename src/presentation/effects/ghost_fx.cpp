/*
 * Replaces the materials of the object's renderers with one copy of the ghost material and fades
 * that copy's alpha. As all slots share the copy, a single tween moves the whole object. The
 * renderers are switched on before a fade in and off after a fade out. Until OnCreate has made the
 * copy, both fades do nothing.
 */
#include "presentation/effects/ghost_fx.h"

#include "engine/assets/bound_event.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/data/game_resources.h"
#include "presentation/effects/material_tweens.h"

namespace switchback {

namespace {

constexpr PropertyId AlphaID = "_Alpha";

void SetShown(const std::vector<Ref<Renderer>>& renderers, bool isShown) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(isShown);
        }
    }
}

}  // namespace

void GhostFX::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("FadeIn", this, &GhostFX::FadeIn);
    operation("FadeOut", this, &GhostFX::FadeOut);
}

void GhostFX::FadeIn() {
    if (!_material) {
        return;
    }
    SetShown(Renderers(), true);
    // A fade out that is still running would pull the same alpha down and hide the renderers at
    // its end.
    KillTweens(_material);
    TweenMaterialFloat(_material, AlphaID, _targetAlpha, FadeDuration).From(0.0f);
}

void GhostFX::FadeOut(bool instant) {
    if (!_material) {
        return;
    }
    if (instant) {
        _material->SetFloat(AlphaID, 0.0f);
        SetShown(Renderers(), false);
        return;
    }
    // The fade also ends properly when the component is being destroyed.
    TweenMaterialFloat(_material, AlphaID, 0.0f, FadeDuration).Then([self = Ref(this), lastKnown = Renderers()] {
        // If the component is gone by now, the list captured at the start of the fade is used.
        SetShown(self ? self->Renderers() : lastKnown, false);
    });
}

void GhostFX::OnCreate() {
    CollectRenderers();
    const std::shared_ptr<Material>& ghost = GameResources::Instance().GhostMaterial();
    if (!ghost) {
        throw MissingReferenceError("GameResources has no ghost material.");
    }
    _material = ghost->Copy();
    // Read before any fade writes to the copy, so it is the authored alpha that FadeIn returns to.
    _targetAlpha = _material->GetFloat(AlphaID);
    for (const Ref<Renderer>& renderer : _renderers) {
        renderer->SetSharedMaterials(MaterialList(renderer->SharedMaterials().size(), _material));
    }
    // A component that starts out disabled is hidden at once, with no fade.
    if (!Enabled()) {
        FadeOut(true);
    }
}

void GhostFX::CollectRenderers() {
    _renderers = Owner().FindAllInChildren<Renderer>();
    // Recorded together with the renderers, so that a later difference shows the list to be out of
    // date.
    _knownChildren = GetTransform().Children();
}

const std::vector<Ref<Renderer>>& GhostFX::Renderers() {
    // On an inactive object the search would find nothing.
    if (Owner().IsActiveInHierarchy() && GetTransform().Children() != _knownChildren) {
        CollectRenderers();
    }
    return _renderers;
}

}  // namespace switchback
