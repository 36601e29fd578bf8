#pragma once

#include "engine/scene/component.h"

namespace switchback {

class GamePlayer;
class ObservationMode;
class Toggle;
class UIHUD;

/// Ties the heads-up display's look-around toggle to the free camera. While it is on, the camera's touch area lies in
/// front of the joystick, so drags pan and the player stands; switching it off hands the camera back to the player with
/// the follow smoothing it had. A respawn switches it off, and the touch area is deaf while a menu hides the display.
class UIObservationSwitch : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    bool IsObserving() const;
    /// Goes through the toggle, so that its look follows.
    void SetObserving(bool isObserving);

protected:
    void OnCreate() override;

private:
    void Apply(bool isObserving);
    void OnPlayerRespawned(GamePlayer& player);
    void SetTakesTouches(bool takesTouches);

    Ref<Toggle> _toggle;
    Ref<ObservationMode> _observationMode;  ///< Its object is the touch area, active while the mode is on.
    Ref<UIHUD> _hud;

    float _followSmoothTime = 0.1f;  ///< The rig's, found when the mode went on.
};

}  // namespace switchback
