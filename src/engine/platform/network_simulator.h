#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/device/device.h"
#include "engine/scene/component.h"

namespace switchback {

struct NetworkPreset {
    std::string_view name;
    Reachability reachability;
};

/// Pretends that the network is worse than it is. The game sends no traffic that could be slowed, so all that
/// changes is the reachability that the device reports, until this component is destroyed.
class NetworkSimulator : public Component {
public:
    static std::span<const NetworkPreset> Presets();

    const std::optional<NetworkPreset>& CurrentPreset() const { return _preset; }
    void ApplyPreset(const NetworkPreset& preset);

    void Disconnect();
    void Reconnect();
    /// Nothing gets through for this much real time.
    void TriggerLagSpike(float seconds);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine LagSpike(float seconds);
    void UpdateDevice() const;

    Reachability _realReachability = Reachability::NotReachable;
    std::optional<NetworkPreset> _preset;
    bool _isDisconnected = false;
    int _lagSpikeCount = 0;
};

}  // namespace switchback
