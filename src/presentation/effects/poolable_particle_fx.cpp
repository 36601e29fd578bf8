/*
 * Finds the particle system on its object and calls Unspawn when that reports Stopped.
 */
#include "presentation/effects/poolable_particle_fx.h"

#include "engine/render/particle_system.h"

namespace switchback {

void PoolableParticleFX::OnCreate() {
    // The name is qualified because the accessor ParticleSystem hides the class here.
    _particleSystem = Owner().Find<switchback::ParticleSystem>();
    _particleSystem->Stopped().Subscribe(this, [this] { Unspawn(); });
}

}  // namespace switchback
