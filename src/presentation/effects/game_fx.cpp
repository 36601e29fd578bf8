/*
 * Plays the change from one building stage to the next as two cross-section cuts that rise
 * together. Reveal collects the renderers of both stages, spans one altitude range over them, then
 * has Cut lend each material slot a copy with the cross-section shader. When a cut is over, the
 * authored materials go back into their slots and the old stage is deactivated.
 */
#include "presentation/effects/game_fx.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tweens/tween_sequence.h"
#include "game/data/game_resources.h"
#include "presentation/effects/material_tweens.h"

namespace switchback {

namespace {

constexpr PropertyId InvertId = "_Invert";
constexpr PropertyId SectionAltitudeId = "_SectionAltitude";
constexpr float RevealSeconds = 2.5f;

using Renderers = std::vector<Ref<Renderer>>;

struct AltitudeRange {
    void Widen(const Renderers& renderers) {
        for (const Ref<Renderer>& renderer : renderers) {
            lowest = std::min(lowest, renderer->WorldBounds().Min().y);
            highest = std::max(highest, renderer->WorldBounds().Max().y);
        }
    }

    // The range starts inside out, so the first bounds replace both ends.
    float lowest = Infinity;
    float highest = -Infinity;
};

Renderers PrepareStep(const Ref<SceneObject>& step, bool isActive) {
    if (!step) {
        return {};
    }
    step->SetActive(isActive);
    return step->FindAllInChildren<Renderer>(Inactive::Include);
}

void PutInSlot(const Ref<Renderer>& renderer, std::size_t slot, std::shared_ptr<Material> material) {
    // Checked on every call, because the call that gives the material back comes later, when the
    // renderer may be gone or have fewer slots.
    if (renderer && slot < renderer->SharedMaterials().size()) {
        MaterialList materials = renderer->SharedMaterials();
        materials[slot] = std::move(material);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

/// Lends the slot a cut copy of its material for as long as the cut rises.
Tween CutSlot(const Ref<Renderer>& renderer, std::size_t slot, bool invert, AltitudeRange range) {
    const std::shared_ptr<Material> shared = renderer->SharedMaterials()[slot];
    const std::shared_ptr<Material> cut = shared->Copy();
    cut->SetShader(GameResources::Instance().GetCrossSectionShader(*shared->GetShader()));
    cut->SetFloat(InvertId, invert ? 1.0f : 0.0f);
    PutInSlot(renderer, slot, cut);
    // The tween does not keep its material alive. Once this function returns, the renderer's slot
    // is what holds the copy.
    return TweenMaterialFloat(cut, SectionAltitudeId, range.highest, GameFX::AnimationDuration)
        .From(range.lowest)
        .Then([renderer, slot, shared] { PutInSlot(renderer, slot, shared); });
}

Tween Cut(const SceneObject& mainObject, const Renderers& renderers, bool invert, AltitudeRange range) {
    const TweenSequence sequence(mainObject);
    for (const Ref<Renderer>& renderer : renderers) {
        for (std::size_t slot = 0; renderer && slot < renderer->SharedMaterials().size(); ++slot) {
            if (renderer->SharedMaterials()[slot]) {
                sequence.AddAlongside(CutSlot(renderer, slot, invert, range));
            }
        }
    }
    return sequence;
}

Routine Reveal(Ref<SceneObject> mainObject, Ref<SceneObject> previousStep, Ref<SceneObject> currentStep) {
    const Renderers previousRenderers = PrepareStep(previousStep, true);
    const Renderers currentRenderers = PrepareStep(currentStep, false);
    AltitudeRange range;
    // Both cuts use the same range, so the edge where the old stage ends is at the height where
    // the new one begins.
    range.Widen(previousRenderers);
    range.Widen(currentRenderers);

    // This must precede the cuts: finishing an earlier reveal puts the authored materials back,
    // and CutSlot would otherwise take a cut copy for the original.
    CompleteTweens(mainObject);
    if (previousStep) {
        Cut(*mainObject, previousRenderers, true, range).Then([previousStep] {
            if (previousStep) {
                previousStep->SetActive(false);
            }
        });
    }
    if (currentStep) {
        Cut(*mainObject, currentRenderers, false, range);
        // Activated only now, when its slots already hold the cut copies.
        currentStep->SetActive(true);
    }
    // The cuts take 0.5 seconds, so the handle keeps running for about two seconds after them.
    co_await Seconds(RevealSeconds);
}

}  // namespace

RoutineHandle GameFX::PlayWipStepShow(SceneObject& mainObject, const Ref<SceneObject>& previousStep,
                                      const Ref<SceneObject>& currentStep) {
    // Reveal takes its objects by value, so the caller's references need not outlive this call.
    return Routines::Start(Reveal(mainObject, previousStep, currentStep), mainObject);
}

}  // namespace switchback
