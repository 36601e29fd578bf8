/*
 * Switches a component on and off as the player's collider enters and leaves the trigger, and
 * ignores other colliders. Disabling this one switches it off too, without waiting for an exit.
 */
#include "world/player/enable_on_player_trigger.h"

#include "engine/assets/fields.h"
#include "world/player/game_player.h"

namespace switchback {

void EnableOnPlayerTrigger::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Behaviour", Behaviour);
}

void EnableOnPlayerTrigger::OnTriggerEnter(Collider& other) {
    if (GamePlayer::IsPlayer(other)) {
        Behaviour->SetEnabled(true);
    }
}

void EnableOnPlayerTrigger::OnTriggerExit(Collider& other) {
    if (GamePlayer::IsPlayer(other)) {
        Behaviour->SetEnabled(false);
    }
}

void EnableOnPlayerTrigger::OnDisable() {
    if (Behaviour) {
        Behaviour->SetEnabled(false);
    }
}

}  // namespace switchback
