/*
 * Shows the money still needed for a terraformable object, but only while the player stands in its
 * zone and it can be activated. Trigger contacts and SetCanBeActivated each change one of the two
 * conditions and then apply both.
 */
#include "ui/world/ui_terraformable.h"

#include "engine/assets/fields.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/physics/trigger_listeners.h"
#include "world/economy/terraformable_interactable.h"
#include "world/player/game_player.h"

namespace switchback {

void UITerraformable::Fields(FieldVisitor& field) {
    UIWorldSpaceCanvas::Fields(field);
    field("_countText", _countText);
    field("_eventTriggerListener", _eventTriggerListener);
}

void UITerraformable::OnCreate() {
    UIWorldSpaceCanvas::OnCreate();
    _eventTriggerListener->Enter.Subscribe(this, [this](Collider& other) { OnZoneContact(other, true); });
    _eventTriggerListener->Exit.Subscribe(this, [this](Collider& other) { OnZoneContact(other, false); });
    _terraformableInteractable = Owner().FindInParents<TerraformableInteractable>();
}

void UITerraformable::OnStart() {
    Refresh();
}

void UITerraformable::SetCanBeActivated(bool canBeActivated) {
    _canBeActivated = canBeActivated;
    // The player's presence is remembered meanwhile, so the label appears at once for someone
    // already standing in the zone.
    SetEnabled(_canBeActivated && _playerIn);
}

// Nothing here follows the amount after OnStart, so whoever changes it has to call this.
void UITerraformable::Refresh() {
    _countText->SetText(std::to_string(_terraformableInteractable->RequiredMoneyLeft()));
}

void UITerraformable::OnZoneContact(Collider& other, bool isInside) {
    if (GamePlayer::IsPlayer(other)) {
        _playerIn = isInside;
        SetEnabled(_canBeActivated && _playerIn);
    }
}

}  // namespace switchback
