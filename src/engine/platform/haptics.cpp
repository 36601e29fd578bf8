/*
 * Turns each preset into a strength and a duration and hands them to the device's vibrator. Play
 * asks the per-engine switch first, while Vibrate goes straight to Send.
 */
#include "engine/platform/haptics.h"

#include "engine/device/device.h"
#include "engine/scene/per_engine.h"

namespace switchback::Haptics {
namespace {

struct Switch {
    bool isOn = true;
};

struct Pulse {
    float strength;
    float seconds;
};

constexpr Pulse PlainBuzz{1.0f, 0.5f};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0.2f, 0.03f};
        case HapticPreset::Success:
            return {0.5f, 0.2f};
        case HapticPreset::Warning:
            return {0.7f, 0.25f};
        case HapticPreset::Failure:
            return {1.0f, 0.35f};
        case HapticPreset::LightImpact:
            return {0.3f, 0.05f};
        case HapticPreset::MediumImpact:
            return {0.6f, 0.08f};
        case HapticPreset::HeavyImpact:
            break;
    }
    // HeavyImpact breaks out of the switch to end here. A value outside the enumeration does too,
    // so every path returns a pulse.
    return {1.0f, 0.15f};
}

void Send(Pulse pulse) {
    CurrentDevice().vibrator->Vibrate(pulse.strength, pulse.seconds);
}

}  // namespace

bool Enabled() {
    return PerEngine<Switch>().isOn;
}

void SetEnabled(bool enabled) {
    // The switch lives in memory alone, so a new engine starts with it on again.
    PerEngine<Switch>().isOn = enabled;
}

void Play(HapticPreset preset) {
    if (Enabled()) {
        Send(PulseOf(preset));
    }
}

void Vibrate() {
    Send(PlainBuzz);
}

}  // namespace switchback::Haptics
