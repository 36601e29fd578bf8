/*
 * Picks a character's look target and passes it to the head animation. An interactable in use
 * comes first; without one, OnLateFrame searches the colliders around the head once
 * _nextTryFindTargetTime is reached. The paths share that time: a search moves it a little ahead,
 * while an interaction or a cinematic sets it to infinity so that no timed search replaces their
 * choice.
 */
#include "world/characters/character_head_tracker.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "foundation/scene/layer.h"
#include "game/game.h"
#include "navigation/animation/character_head_animation.h"
#include "ui/root/game_ui.h"
#include "world/characters/game_character.h"

namespace switchback {
namespace {

constexpr float SearchRadius = 5.0f;
constexpr std::size_t MostCandidates = 16;
constexpr float SearchInterval = 0.5f;
/// A new target is kept for longer, so that the head does not dart about.
constexpr float SearchIntervalAfterChange = 1.5f;
constexpr float DelayAfterCinematic = 1.0f;

}  // namespace

void CharacterHeadTracker::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_characterHeadAnimation", _characterHeadAnimation);
}

void CharacterHeadTracker::OnVisibilityChanged(bool visible) {
    _sleep = !visible;
    if (_sleep && Enabled()) {
        LookAt(nullptr);
    }
}

void CharacterHeadTracker::OnCreate() {
    _crewmateCharacter = Owner().Find<GameCharacter>();
    _crewmateCharacter->InteractionChanged.Subscribe(this, &CharacterHeadTracker::OnInteractionChanged);
    GameUI::InCinematicModeChanged().Subscribe(this,
                                               [this](GameUI& ui) { OnCinematicModeChanged(ui.InCinematicMode()); });
    // The event reports only changes, so a tracker created in the middle of a cinematic has to ask
    // for the mode itself.
    if (GameUI::HasInstance() && GameUI::Instance().InCinematicMode()) {
        _nextTryFindTargetTime = Infinity;
    }
}

void CharacterHeadTracker::OnDisable() {
    LookAt(nullptr);
    // Lets the first late frame after enabling search at once instead of waiting out an old delay.
    _nextTryFindTargetTime = -Infinity;
}

void CharacterHeadTracker::OnLateFrame() {
    if (!_sleep && Time::Now() >= _nextTryFindTargetTime) {
        Search();
    }
}

void CharacterHeadTracker::OnInteractionChanged() {
    if (!Game::IsPlaying() || !Game::HasInstance()) {
        return;
    }
    const Ref<IInteractable> interactable = _crewmateCharacter->CurrentInteractable();
    // Searches directly, because the timer stood at infinity during the interaction; the search
    // also makes it finite again.
    if (!interactable || _crewmateCharacter->DisableInteractions()) {
        Search();
        return;
    }
    LookAt(interactable->HeadTrackingTarget());
    _nextTryFindTargetTime = Infinity;
}

void CharacterHeadTracker::OnCinematicModeChanged(bool isInCinematicMode) {
    if (Enabled()) {
        LookAt(nullptr);
        _nextTryFindTargetTime = isInCinematicMode ? Infinity : Time::Now() + DelayAfterCinematic;
    }
}

void CharacterHeadTracker::Search() {
    if (!_characterHeadAnimation) {
        return;
    }
    const Ref<Transform> winner = FindMostEyeCatching();
    // Compared before LookAt replaces the old target. At time 10 a new winner puts the next search
    // at 11.5, an unchanged one at 10.5.
    const bool isChange = winner != _characterHeadAnimation->HeadTrackingTarget();
    _nextTryFindTargetTime = Time::Now() + (isChange ? SearchIntervalAfterChange : SearchInterval);
    LookAt(winner);
}

Ref<Transform> CharacterHeadTracker::FindMostEyeCatching() const {
    const Vector3 head = _characterHeadAnimation->HeadTransform()->Position();
    std::array<Ref<Collider>, MostCandidates> candidates;
    const std::size_t count = Physics::FindInSphere(head, SearchRadius, candidates, Layer::MaskHeadTrackingTarget());

    // Stays null when nothing is in reach, which makes Search clear the head's target. Of equal
    // scores the first one found wins.
    Ref<Transform> winner;
    float lowestScore = Infinity;
    for (const Ref<Collider>& candidate : std::span(candidates).first(count)) {
        // 0 straight ahead, the distance to the side, and twice the distance behind.
        const Vector3 offset = candidate->GetTransform().Position() - head;
        // Direction can outweigh distance: a point 4 units straight ahead scores 4 - 4 = 0 and
        // beats one 1 unit to the side, which scores 1 - 0 = 1.
        const float score = Length(offset) - Dot(GetTransform().Forward(), offset);
        if (score < lowestScore) {
            lowestScore = score;
            winner = candidate->GetTransform();
        }
    }
    return winner;
}

void CharacterHeadTracker::LookAt(const Ref<Transform>& target) {
    if (_characterHeadAnimation) {
        _characterHeadAnimation->SetHeadTrackingTarget(target, Vectors::Zero);
    }
}

}  // namespace switchback
