#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "presentation/camera/camera_target_transform.h"

/// The providers from which a `GenericCameraProfile` is put together, one to a property.
namespace switchback::GenericCameraProperties {

class ICameraProfileContext {
public:
    virtual ~ICameraProfileContext() = default;

    /// Of the object that holds the profile.
    virtual Ref<Transform> GetTransform() const = 0;
    virtual CameraTargetTransform GetCameraTargetTransform() const = 0;
};

template <class T>
class IProperty {
public:
    virtual ~IProperty() = default;

    virtual T Value() const = 0;
    virtual void SetContext(const ICameraProfileContext& /*context*/) {}
};

// What a provider may be used for.
class IYaw : public virtual IProperty<float> {};
class IPitch : public virtual IProperty<float> {};
class IFOV : public virtual IProperty<float> {};
class IDistance : public virtual IProperty<float> {};
class ICurvature : public virtual IProperty<float> {};
class IWeight : public virtual IProperty<float> {};
class IOffset : public virtual IProperty<Vector3> {};
class ITargetPosition : public virtual IProperty<Vector3> {};

class ConstantFloat : public IYaw, public IPitch, public IFOV, public IDistance, public ICurvature, public IWeight {
public:
    void Fields(FieldVisitor& field);
    float Value() const override { return _value; }

private:
    float _value = 0;
};

class ConstantVector3 : public IOffset, public ITargetPosition {
public:
    void Fields(FieldVisitor& field);
    Vector3 Value() const override { return _value; }

private:
    Vector3 _value;
};

/// Base of the providers that relate the tracked point to a target, which is the profile's holder unless authored.
template <class Marker>
class TargetedProperty : public Marker {
public:
    void SetContext(const ICameraProfileContext& context) final {
        _targetTransform = _targetTransform ? _targetTransform : context.GetTransform();
        _trackedKind = context.GetCameraTargetTransform();
    }

protected:
    Ref<Transform> _targetTransform;
    CameraTargetTransform _trackedKind = CameraTargetTransform::CameraTarget;
};

/// Looks from the tracked point towards the target.
class OrbitalYaw : public TargetedProperty<IYaw> {
public:
    void Fields(FieldVisitor& field);
    float Value() const override;
};

/// A yaw on top of the target's own.
class ConstantLocalYaw : public TargetedProperty<IYaw> {
public:
    void Fields(FieldVisitor& field);
    float Value() const override;

private:
    float _value = 0;
};

class ValueOverDistance : public TargetedProperty<IWeight> {
public:
    void Fields(FieldVisitor& field);
    float Value() const override;

private:
    Curve _curve = Curve::Constant(0, 1, 1);
};

/// The product of up to three curves, each over the tracked point's offset along one of the target's axes.
class ValueOverDistanceAxis : public TargetedProperty<IWeight> {
public:
    void Fields(FieldVisitor& field);
    float Value() const override;

private:
    std::optional<Curve> _xCurve;
    std::optional<Curve> _yCurve;
    std::optional<Curve> _zCurve;
};

/// Draws the view from the tracked point towards the target, by a share that depends on how far apart they are.
class TargetOverDistance : public TargetedProperty<ITargetPosition> {
public:
    void Fields(FieldVisitor& field);
    Vector3 Value() const override;

private:
    Vector3 _value;  ///< Added to the target's position.
    Curve _curve = Curve::Constant(0, 1, 1);
    bool _ignoreX = false;
    bool _ignoreY = false;
    bool _ignoreZ = false;
};

}  // namespace switchback::GenericCameraProperties
