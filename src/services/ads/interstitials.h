#pragma once

#include <optional>
#include <string>

#include "services/remote_config/remote_config.h"

namespace switchback {

/// Decides whether an interstitial may be shown now: they are switched on remotely, and a cooldown keeps them apart.
class Interstitials : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// The remote switch. It hides the component's own flag, which is `Component::Enabled`.
    bool Enabled() const { return _enabled.value(); }
    /// Seconds between a tile's unlock and its interstitial; none is wanted at 0 or below.
    float DelayWhileBuilding() const { return _delayWhileBuilding.value(); }
    float Cooldown() const { return _cooldown; }

    // The authored defaults count only inside the editor.
    bool EnabledDefault() const;
    float CooldownAfterRvDefault() const;
    float CooldownAfterIsDefault() const;
    float CooldownAfterSessionStartDefault() const;
    float DelayWhileBuildingDefault() const;

    /// Saves the game and shows an interstitial, if one is allowed. `forceShow` skips only the cooldown.
    void TryShow(const std::string& id, bool forceShow = false);
    /// Never shortens the cooldown.
    void ApplyCooldown(float value);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr float DeviceCooldownAfterRv = 600;
    static constexpr float DeviceCooldownAfterIs = 160;
    static constexpr float DeviceCooldownAfterSessionStart = 600;
    static constexpr float DeviceDelayWhileBuilding = 10;

    Routine AdoptRemoteStartCooldown();
    Routine Attempt(std::string id, bool forceShow);

    bool _enabledDefault = false;
    float _cooldownAfterRvDefault = DeviceCooldownAfterRv;
    float _cooldownAfterIsDefault = DeviceCooldownAfterIs;
    float _cooldownAfterSessionStartDefault = DeviceCooldownAfterSessionStart;
    float _delayWhileBuildingDefault = DeviceDelayWhileBuilding;

    std::optional<RemoteConfig::ParameterBoolean> _enabled;
    std::optional<RemoteConfig::ParameterFloat> _cooldownAfterRv;
    std::optional<RemoteConfig::ParameterFloat> _cooldownAfterIs;
    std::optional<RemoteConfig::ParameterFloat> _cooldownAfterSessionStart;
    std::optional<RemoteConfig::ParameterFloat> _delayWhileBuilding;

    float _cooldown = 0;  ///< Seconds of game time.
    RoutineHandle _tryShowRoutine;
};

}  // namespace switchback
