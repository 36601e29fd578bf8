/*
 * Turns particle collisions into sound for `_duration` seconds after each enabling. `OnCreate`
 * looks up the particle system and the emitter on the same object, and `OnEnable` starts the clock
 * and the collision reports. The first report that comes too late switches the reports off until
 * the next enabling.
 */
#include "foundation/sound/audio_from_particle_collision.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "foundation/sound/audio_source_plus.h"

namespace switchback {

void AudioFromParticleCollision::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_duration", _duration);
}

void AudioFromParticleCollision::OnCreate() {
    _particleSystem = Owner().Find<ParticleSystem>();
    _audioSourcePlus = Owner().Find<AudioSourcePlus>();
    _particleSystem->Collided().Subscribe(this, &AudioFromParticleCollision::OnParticlesHit);
}

void AudioFromParticleCollision::OnEnable() {
    _startTime = Time::Now();
    _particleSystem->SetReportsCollisions(true);
}

void AudioFromParticleCollision::OnDisable() {
    // The particle system may already be destroyed when this step runs.
    if (_particleSystem) {
        _particleSystem->SetReportsCollisions(false);
    }
}

void AudioFromParticleCollision::OnParticlesHit(SceneObject& /*other*/, std::span<const ParticleHit> hits) {
    if (Time::Now() - _startTime > _duration) {
        _particleSystem->SetReportsCollisions(false);
        return;
    }
    float topSpeedSquared = 0.0f;
    for (const ParticleHit& hit : hits) {
        topSpeedSquared = std::max(topSpeedSquared, LengthSquared(hit.velocity));
    }
    // Comparing squares saves the root. A top speed of 5 passes on 25 / 100 = 0.25 and one of 10
    // passes on 1, while anything below 1 stays silent, as does an empty report.
    if (topSpeedSquared >= QuietestSpeed * QuietestSpeed) {
        _audioSourcePlus->PlayRandomized(topSpeedSquared / (FullVolumeSpeed * FullVolumeSpeed));
    }
}

}  // namespace switchback
