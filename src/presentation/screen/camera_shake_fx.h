#pragma once

namespace switchback {

class FieldVisitor;

/// The settings of one shake of the camera rig.
struct CameraShakeFX {
    static constexpr float Off = -1.0f;
    static constexpr float ShortDuration = 0.1f;

    void Fields(FieldVisitor& field);

    bool UsesCameraShake() const { return Duration > 0.0f; }
    void SetUsesCameraShake(bool usesCameraShake) { Duration = usesCameraShake ? ShortDuration : Off; }

    void Play() const;

    float Duration = Off;
    float Magnitude = 0.25f;
    float Interval = 0.25f;
};

}  // namespace switchback
