/*
 * Sets the opacity of a fog material from the player's height within a box. While the player is in
 * the trigger, each frame blends between a lowest and a highest alpha; on leaving, the alpha goes
 * straight to one of them, by whether the player is below the bottom. A routine makes a similar
 * choice two frames after the start, so the fog does not have to wait for a crossing. Creation
 * finds the collider and renderer and derives both alphas, which the rest depends on.
 */
#include "presentation/environment/fog_transition.h"

#include "engine/assets/fields.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "presentation/camera/camera_target_transform.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {

void FogTransition::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_opacityMultiplierWhenPlayerInFog", _opacityMultiplierWhenPlayerInFog);
}

float FogTransition::SurfaceY() const {
    // For an object at y 10 with a box centre of 1 and a size of 4, the surface is at 13 and the
    // bottom at 9.
    return GetTransform().Position().y + _boxCollider->Center().y + _boxCollider->Size().y * 0.5f;
}

float FogTransition::BottomY() const {
    return GetTransform().Position().y + _boxCollider->Center().y - _boxCollider->Size().y * 0.5f;
}

std::optional<float> FogTransition::PlayerY() const {
    const Ref<GameCharacterMovement> character = GamePlayer::ControlledBody();
    return character ? std::optional(character->GetTransform().Position().y) : std::nullopt;
}

std::optional<float> FogTransition::PlayerHeigthPercentage() const {
    const std::optional<float> playerY = PlayerY();
    if (!playerY || !_boxCollider) {
        return std::nullopt;
    }
    const float height = SurfaceY() - BottomY();
    // A flat box would lead to a division by zero, so it acts as a single edge: 0 below it, 1 on
    // or above it.
    if (height == 0.0f) {
        return *playerY < BottomY() ? 0.0f : 1.0f;
    }
    return (*playerY - BottomY()) / height;
}

void FogTransition::OnCreate() {
    _boxCollider = Owner().Find<BoxCollider>();
    _fogRenderer = Owner().Find<Renderer>();
    // The material's own alpha is the upper limit, so it must be read before SetAlpha first
    // changes it. An alpha of 0.8 and a multiplier of 0.25 give a lower limit of 0.2.
    _maxAlpha = _fogRenderer->OwnMaterial().MainColor().a;
    _minAlpha = _maxAlpha * _opacityMultiplierWhenPlayerInFog;
}

void FogTransition::OnStart() {
    StartRoutine(ChooseFirstAlpha());
}

void FogTransition::OnFrame() {
    if (const std::optional<float> share = _playerIn ? PlayerHeigthPercentage() : std::nullopt) {
        // The share can lie outside 0 to 1, as the player's position may be past the box while the
        // collider still touches it. The result is held between the two limits.
        SetAlpha(std::min(std::max(Lerp(_minAlpha, _maxAlpha, *share), _minAlpha), _maxAlpha));
    }
}

void FogTransition::OnTriggerEnter(Collider& other) {
    if (GamePlayer::IsPlayer(other)) {
        _playerIn = true;
    }
}

void FogTransition::OnTriggerExit(Collider& other) {
    if (!GamePlayer::IsPlayer(other)) {
        return;
    }
    _playerIn = false;
    if (const std::optional<float> playerY = PlayerY(); playerY && _boxCollider) {
        SetAlpha(*playerY < BottomY() ? _minAlpha : _maxAlpha);
    }
}

Routine FogTransition::ChooseFirstAlpha() {
    // The level needs these frames to put the player in place.
    co_await NextFrame();
    co_await NextFrame();
    // Exactly at the bottom neither side is chosen, and the material keeps the alpha it has.
    if (const std::optional<float> playerY = PlayerY(); playerY && _boxCollider && *playerY != BottomY()) {
        SetAlpha(*playerY < BottomY() ? _minAlpha : _maxAlpha);
    }
}

void FogTransition::SetAlpha(float alpha) const {
    Material& material = _fogRenderer->OwnMaterial();
    // The colour is read back each time so that only its alpha changes and a tint set elsewhere
    // survives.
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

}  // namespace switchback
