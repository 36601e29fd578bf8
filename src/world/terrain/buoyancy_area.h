#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "navigation/ground/audio_clip_set.h"

namespace switchback {

class BuoyantObject;
class PoolableParticleFX;

/// A trigger full of water or rising air. The top of its collider is the surface.
class BuoyancyArea : public Component {
public:
    enum class BuoyancyType { Swim = 0, WaterStream = 1, WindStream = 2 };

    /// The size of the splash that a character makes.
    static constexpr float BodySplashScale = 1.25f;

    void Fields(FieldVisitor& field) override;

    BuoyancyType Buoyancy() const { return _buoyancy; }
    /// Where areas overlap, the highest acts.
    int Priority() const { return _priority; }
    float UpwardAcceleration() const { return _upwardAcceleration; }
    float UpwardMaxSpeed() const { return _upwardMaxSpeed; }
    /// The share of its vertical speed that a body loses as it goes under.
    float SpeedDimmingOnImmersion() const { return _speedDimmingOnImmersion; }
    float StaminaDecrease() const { return _staminaDecrease; }
    const AudioClipSet& FootstepSFX() const { return _footstepSFX; }
    const AudioClipSet& SwimstepSFX() const { return _swimstepSFX; }

    float SurfaceY() const;

    /// On the surface, above or below `position`.
    void Splash(Vector3 position, float scaleFactor) const;

    void OnBuoyantObjectDisable(BuoyantObject& object);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseAll();

    BuoyancyType _buoyancy = BuoyancyType::Swim;
    int _priority = 0;
    float _upwardAcceleration = 50.0f;
    float _upwardMaxSpeed = 4.0f;
    float _speedDimmingOnImmersion = 0.5f;
    float _staminaDecrease = -1.0f;
    Ref<PoolableParticleFX> _splashFXTemplate;
    AudioClipSet _footstepSFX;
    AudioClipSet _swimstepSFX;

    Ref<Collider> _collider;
    std::vector<Ref<BuoyantObject>> _enteredBuoyantObjects;  ///< Each once.
};

}  // namespace switchback
