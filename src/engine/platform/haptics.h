#pragma once

namespace switchback {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Touch feedback through the device's vibrator.
namespace Haptics {

/// The player's switch for presets; on at first.
bool Enabled();
void SetEnabled(bool enabled);

void Play(HapticPreset preset);

/// The phone's plain long buzz, which the switch does not hold back.
void Vibrate();

}  // namespace Haptics

}  // namespace switchback
