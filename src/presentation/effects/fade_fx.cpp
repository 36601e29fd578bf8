/*
 * Fades the renderers under the object out, each after its own random delay, or brings all of them
 * back at once with a growing scale. OnCreate records the renderers, their authored materials and
 * a set of fade copies, and both routines work on that one list, so renderers added later are left
 * alone. Dissolve calls Advance for each piece every frame until all are gone.
 */
#include "presentation/effects/fade_fx.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/tweens/transform_tweens.h"
#include "game/data/game_resources.h"

namespace switchback {

namespace {

constexpr float GrowSeconds = 0.6f;
constexpr float SpawnSeconds = 1.0f;

// Makes a separate copy for each slot, in slot order, so that a renderer can fade by its own delay
// without changing the others. An empty slot gets a copy with no texture.
MaterialList FadeMaterialsFor(const MaterialList& materials) {
    const std::shared_ptr<Material>& fade = GameResources::Instance().FadeMaterial();
    if (!fade) {
        throw MissingReferenceError("GameResources has no fade material.");
    }
    MaterialList copies;
    for (const std::shared_ptr<Material>& material : materials) {
        copies.push_back(fade->Copy());
        copies.back()->SetMainTexture(material ? material->MainTexture() : nullptr);
    }
    return copies;
}

}  // namespace

void FadeFX::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_delay", _delay);
    field("_duration", _duration);
}

void FadeFX::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Play", this, &FadeFX::Play);
}

RoutineHandle FadeFX::Play(bool fade) {
    if (!_routineHandle.IsRunning()) {
        _routineHandle = StartRoutine(fade ? Dissolve() : Spawn());
    }
    return _routineHandle;
}

void FadeFX::OnCreate() {
    for (const Ref<Renderer>& renderer : Owner().FindAllInChildren<Renderer>(Inactive::Include)) {
        _pieces.push_back({.renderer = renderer,
                           .materials = renderer->SharedMaterials(),
                           .fadeMaterials = FadeMaterialsFor(renderer->SharedMaterials()),
                           .delay = Random::Range(_delay.x, _delay.y)});
    }
}

Routine FadeFX::Dissolve() {
    for (Piece& piece : _pieces) {
        piece.isFading = false;
    }
    float elapsed = 0.0f;
    co_await NextFrame();
    for (bool isOver = _pieces.empty(); !isOver;) {
        elapsed += Time::Delta();
        isOver = true;
        for (Piece& piece : _pieces) {
            // `&=` does not short-circuit, so every piece moves on even when an earlier one is
            // still fading.
            isOver &= Advance(piece, elapsed - piece.delay);
        }
        co_await NextFrame();
    }
}

Routine FadeFX::Spawn() {
    for (const Piece& piece : _pieces) {
        if (const Ref<Renderer>& renderer = piece.renderer) {
            renderer->SetEnabled(true);
            renderer->SetSharedMaterials(piece.materials);
            TweenScale(renderer->GetTransform(), Vectors::One, GrowSeconds).From(Vectors::Zero).Eased(Ease::InOutQuad);
        }
    }
    // This outlasts the growth, so Play cannot start a dissolve on a scale that is still changing.
    co_await Seconds(SpawnSeconds);
}

bool FadeFX::Advance(Piece& piece, float seconds) const {
    if (!piece.renderer || !piece.renderer->Enabled()) {
        return true;
    }
    if (seconds <= 0.0f) {
        return false;
    }
    const bool hasJustBegun = !std::exchange(piece.isFading, true);
    if (hasJustBegun) {
        piece.renderer->SetSharedMaterials(piece.fadeMaterials);
    }
    // This has to come before the division below: `seconds` is above zero here, so a duration of
    // zero ends in this branch.
    if (seconds > _duration) {
        piece.renderer->SetEnabled(false);
        return true;
    }
    for (const std::shared_ptr<Material>& material : piece.fadeMaterials) {
        // Half a second into a two-second fade the alpha is 0.75. The first frame is opaque even
        // when it comes late.
        material->SetMainColor(Colors::White.WithAlpha(hasJustBegun ? 1.0f : 1.0f - seconds / _duration));
    }
    return false;
}

}  // namespace switchback
