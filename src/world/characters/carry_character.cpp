/*
 * Keeps the arms in the carrying pose by listening to the pile's count. OnCountChanged compares
 * the pile with the remembered state and starts or stops the upper-body action only when that
 * flips, so going from 2 items to 3 changes nothing.
 */
#include "world/characters/carry_character.h"

#include "engine/assets/fields.h"
#include "navigation/animation/character_animation.h"
#include "world/items/item_pile.h"

namespace switchback {
namespace {

constexpr float CarryCycleSeconds = 3.0f;
/// The step of the action that holds its pose.
constexpr int CarryComboIndex = 1;

}  // namespace

void CarryCharacter::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_itemPile", _itemPile);
}

void CarryCharacter::RestorePose() {
    // Clearing the flag makes OnCountChanged see a change and play the pose again. A body that was
    // not carrying is left alone, and so is one without a pile, whose flag is never set.
    if (std::exchange(_isPlayingCarryingAnimation, false)) {
        OnCountChanged();
    }
}

void CarryCharacter::OnStart() {
    _characterAnimation = Owner().FindInChildren<CharacterAnimation>();
    // One that was attached on demand has no pile.
    if (_itemPile && _characterAnimation) {
        _itemPile->CountChanged.Subscribe(this, &CarryCharacter::OnCountChanged);
        OnCountChanged();
    }
}

void CarryCharacter::OnCountChanged() {
    const bool isCarrying = !_itemPile->IsEmpty();
    if (std::exchange(_isPlayingCarryingAnimation, isCarrying) == isCarrying || !_characterAnimation) {
        return;
    }
    if (isCarrying) {
        _characterAnimation->Play(CharacterActionAnimation::UseItem, CarryCycleSeconds, CarryComboIndex,
                                  CharacterAnimation::ActionLayer::UpperBody);
    } else {
        _characterAnimation->Stop(/*isInterruption=*/true);
    }
}

}  // namespace switchback
