#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace switchback {

/// Base of things that react to standing between the camera and the player, by the first collider on or under them.
class BaseCameraRaycastTarget : public Component {
public:
    /// In every frame in which it is in the way.
    virtual void OnHit() = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Collider> _collider;
};

/// Sits with the cameras and finds the `BaseCameraRaycastTarget`s that hide the player.
class CameraRaycaster : public Component {
public:
    static constexpr std::size_t MaxHitCount = 32;

    /// The first target to claim a collider keeps it.
    static void Register(BaseCameraRaycastTarget& target, const Ref<Collider>& collider);
    static void Unregister(const Ref<Collider>& collider);

    void Fields(FieldVisitor& field) override;

    switchback::LayerMask LayerMask;

protected:
    void OnFrame() override;

private:
    /// Where it would be at the default pitch, so that tilting the view does not change what counts as in the way.
    Vector3 RayOrigin() const;
};

}  // namespace switchback
