/*
 * Overrides the reachability in the current device from three inputs: a preset, a disconnected
 * flag and a count of running lag spikes. Each change ends in UpdateDevice, which works the result
 * out afresh, so the inputs can change in any order.
 */
#include "engine/platform/network_simulator.h"

#include <array>

namespace switchback {

std::span<const NetworkPreset> NetworkSimulator::Presets() {
    static constexpr std::array All{NetworkPreset{"Wi-Fi", Reachability::ReachableViaLocalAreaNetwork},
                                    NetworkPreset{"Mobile data", Reachability::ReachableViaCarrierDataNetwork},
                                    NetworkPreset{"No signal", Reachability::NotReachable}};
    return All;
}

void NetworkSimulator::ApplyPreset(const NetworkPreset& preset) {
    _preset = preset;
    UpdateDevice();
}

void NetworkSimulator::Disconnect() {
    _isDisconnected = true;
    UpdateDevice();
}

void NetworkSimulator::Reconnect() {
    _isDisconnected = false;
    UpdateDevice();
}

void NetworkSimulator::TriggerLagSpike(float seconds) {
    // Not tied to the owner: hiding the object must not make the spike last for ever.
    Routines::Start(LagSpike(seconds), Segment::RealTime);
}

void NetworkSimulator::OnCreate() {
    // UpdateDevice falls back to this value without a preset, and OnDestroy puts it back.
    _realReachability = CurrentDevice().reachability;
}

void NetworkSimulator::OnDestroy() {
    CurrentDevice().reachability = _realReachability;
}

Routine NetworkSimulator::LagSpike(float seconds) {
    // A count lets spikes overlap: of two started together for 3 and 5 seconds, the first leaves
    // it at 1, and the signal returns after 5.
    ++_lagSpikeCount;
    UpdateDevice();
    co_await Seconds(seconds);
    --_lagSpikeCount;
    UpdateDevice();
}

void NetworkSimulator::UpdateDevice() const {
    const Reachability whenConnected = _preset ? _preset->reachability : _realReachability;
    CurrentDevice().reachability = _isDisconnected || _lagSpikeCount > 0 ? Reachability::NotReachable : whenConnected;
}

}  // namespace switchback
