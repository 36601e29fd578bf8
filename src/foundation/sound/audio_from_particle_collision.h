#pragma once

#include <span>

#include "engine/scene/component.h"

namespace switchback {

class AudioSourcePlus;
class ParticleSystem;
struct ParticleHit;

/// For a while after it is enabled, plays the sound emitter of its object when the object's particles hit something:
/// the faster, the louder.
class AudioFromParticleCollision : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float QuietestSpeed = 1.0f;
    static constexpr float FullVolumeSpeed = 10.0f;

    void OnParticlesHit(SceneObject& other, std::span<const ParticleHit> hits);

    float _duration = 2.0f;  ///< Seconds of game time.

    Ref<ParticleSystem> _particleSystem;
    Ref<AudioSourcePlus> _audioSourcePlus;
    double _startTime = 0.0;
};

}  // namespace switchback
