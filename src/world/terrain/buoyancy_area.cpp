/*
 * Tracks the bodies inside a trigger and tells each one when it enters or leaves. Entry lists the
 * body here and registers this area with it; exit, disable and destroy undo both. A body that is
 * disabled first reports back through OnBuoyantObjectDisable, so that neither side keeps a stale
 * entry.
 */
#include "world/terrain/buoyancy_area.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "foundation/pooling/pool.h"
#include "game/game.h"
#include "presentation/effects/poolable_particle_fx.h"
#include "world/terrain/buoyant_object.h"

namespace switchback {
namespace {

constexpr int PreloadedSplashes = 40;

}  // namespace

void BuoyancyArea::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_buoyancy", _buoyancy);
    field("_priority", _priority);
    field("_upwardAcceleration", _upwardAcceleration);
    field("_upwardMaxSpeed", _upwardMaxSpeed);
    field("_speedDimmingOnImmersion", _speedDimmingOnImmersion);
    field("_staminaDecrease", _staminaDecrease);
    field("_splashFXTemplate", _splashFXTemplate);
    field("_footstepSFX", _footstepSFX);
    field("_swimstepSFX", _swimstepSFX);
}

float BuoyancyArea::SurfaceY() const {
    // Read afresh at each call, so the surface follows a collider that moves. It needs the
    // collider that OnCreate looked up.
    return _collider->WorldBounds().Max().y;
}

void BuoyancyArea::Splash(Vector3 position, float scaleFactor) const {
    if (_splashFXTemplate) {
        const Ref<PoolableParticleFX> splash =
            Pool::Instance().Spawn(_splashFXTemplate, {position.x, SurfaceY(), position.z},
                                   _splashFXTemplate->GetTransform().LocalRotation(), Game::Instance().GetTransform());
        splash->GetTransform().SetLocalScale(Vector3(scaleFactor));
    }
}

void BuoyancyArea::OnBuoyantObjectDisable(BuoyantObject& object) {
    // Does not call the object back, since it has already emptied its own list of areas.
    std::erase(_enteredBuoyantObjects, &object);
}

void BuoyancyArea::OnCreate() {
    _collider = Owner().Find<Collider>();
    if (_splashFXTemplate) {
        Pool::Instance().Preload(_splashFXTemplate, PreloadedSplashes, /*forceActivate=*/true, PreloadedSplashes);
    }
}

void BuoyancyArea::OnTriggerEnter(Collider& other) {
    const Ref<BuoyantObject> object = other.Owner().Find<BuoyantObject>();
    // An object may enter more than once, for instance with several colliders; only the first
    // entry registers it.
    if (object && std::ranges::count(_enteredBuoyantObjects, object) == 0) {
        _enteredBuoyantObjects.push_back(object);
        object->RegisterBuoyancyArea(*this);
    }
}

void BuoyancyArea::OnTriggerExit(Collider& other) {
    const Ref<BuoyantObject> object = other.Owner().Find<BuoyantObject>();
    // The count of erased entries tells whether the object was still listed, so one that was
    // already released is not unregistered again.
    if (object && std::erase(_enteredBuoyantObjects, object) > 0) {
        object->UnregisterBuoyancyArea(*this);
    }
}

void BuoyancyArea::OnDisable() {
    ReleaseAll();
}

// Triggers also reach a disabled component, so there may be objects inside that came after the disable step.
void BuoyancyArea::OnDestroy() {
    ReleaseAll();
}

void BuoyancyArea::ReleaseAll() {
    // The list is emptied before the calls, so nothing that an object does in response can disturb
    // the loop.
    for (const Ref<BuoyantObject>& object : std::exchange(_enteredBuoyantObjects, {})) {
        if (object) {
            object->UnregisterBuoyancyArea(*this);
        }
    }
}

}  // namespace switchback
