#pragma once

#include "foundation/pooling/poolable_behaviour.h"

namespace switchback {

class ParticleSystem;

/// A pooled particle effect that goes back to the pool when it has played out.
class PoolableParticleFX : public PoolableBehaviour {
public:
    const Ref<switchback::ParticleSystem>& ParticleSystem() const { return _particleSystem; }

protected:
    void OnCreate() override;

private:
    Ref<switchback::ParticleSystem> _particleSystem;
};

}  // namespace switchback
