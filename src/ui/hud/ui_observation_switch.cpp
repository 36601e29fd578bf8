/*
 * Switches between following the player and looking around freely. The toggle leads:
 * `SetObserving` and a respawn both set it, and its change event runs `Apply`, which moves the
 * camera over. The active flag of the mode's object is the state that `IsObserving` reads.
 */
#include "ui/hud/ui_observation_switch.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/pointer/event_trigger.h"
#include "presentation/camera/observation_mode.h"
#include "presentation/camera/target_camera.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {

void UIObservationSwitch::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_toggle", _toggle);
    field("_observationMode", _observationMode);
    field("_hud", _hud);
}

void UIObservationSwitch::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("SetObserving", this, &UIObservationSwitch::SetObserving);
}

bool UIObservationSwitch::IsObserving() const {
    return _observationMode->Owner().IsActiveSelf();
}

void UIObservationSwitch::SetObserving(bool isObserving) {
    _toggle->SetOn(isObserving);
}

void UIObservationSwitch::OnCreate() {
    // The starting state is set directly, before subscribing, so `Apply` has nothing to switch for
    // it.
    _observationMode->Owner().SetActive(_toggle->IsOn());
    _toggle->ValueChanged().Subscribe(this, &UIObservationSwitch::Apply);
    GamePlayer::PlayerRespawned().Subscribe(this, &UIObservationSwitch::OnPlayerRespawned);
    // As the joystick lets go of a walking finger, a finger that pans stops panning behind a menu.
    _hud->Hidden().Subscribe(this, [this] { SetTakesTouches(false); });
    _hud->Shown().Subscribe(this, [this] { SetTakesTouches(true); });
}

void UIObservationSwitch::SetTakesTouches(bool takesTouches) {
    if (const Ref<EventTrigger> touchArea = _observationMode->Owner().Find<EventTrigger>()) {
        // The mode's object stays active, so looking around resumes when the display returns.
        touchArea->SetEnabled(takesTouches);
    }
}

void UIObservationSwitch::Apply(bool isObserving) {
    // Without this check, switching on twice would overwrite the remembered smoothing with
    // whatever the rig uses during observation.
    if (isObserving == IsObserving()) {
        return;
    }
    TargetCamera& rig = TargetCamera::Instance();
    if (isObserving) {
        // Read before the mode's object becomes active, while the rig still has its follow value.
        _followSmoothTime = rig.PositionSmoothTime();
        // A finger that was walking lets go of the stick; the joystick stays with whoever switched it off, if anyone.
        const Ref<UIPlayerInput> joystick = _hud->PlayerInput();
        if (joystick->Enabled()) {
            joystick->SetEnabled(false);
            joystick->SetEnabled(true);
        }
        _observationMode->Owner().SetActive(true);
        return;
    }

    _observationMode->Owner().SetActive(false);
    // With no controlled body the rig keeps its present target, but its smoothing is restored all
    // the same.
    if (const Ref<GameCharacterMovement> body = GamePlayer::ControlledBody()) {
        rig.SetTrackedTargetTransform(body->CameraTrackingTransform());
    }
    rig.SetPositionSmoothTime(_followSmoothTime);
}

void UIObservationSwitch::OnPlayerRespawned(GamePlayer& /*player*/) {
    SetObserving(false);
}

}  // namespace switchback
