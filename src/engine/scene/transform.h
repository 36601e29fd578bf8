#pragma once

#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

/// Hears when a transform's world pose goes stale, so that a system need only look at what moved.
class TransformWatcher {
public:
    /// Called once; not again until something has read the world pose. Only take note here: change nothing.
    virtual void OnTransformMoved() = 0;
    /// The object's layer changed.
    virtual void OnLayerChanged() {}

protected:
    ~TransformWatcher() = default;
};

/// What stays the same when an object gets a new parent.
enum class KeepPose { World, Local };

/// An object's pose and its place in the hierarchy. A pose that is not finite is refused with an `ArgumentError`.
class Transform : public Component {
public:
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// Exact unless a rotated object lies under an unevenly scaled one.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    const Matrix4& LocalToWorld() const {
        if (_isStale) {
            RefreshWorldPose();
        }
        return _localToWorld;
    }
    /// An axis of scale 0 maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 PointToWorld(const Vector3& local) const;
    Vector3 PointToLocal(const Vector3& world) const;
    /// Rotation and scale.
    Vector3 VectorToWorld(const Vector3& local) const;
    Vector3 VectorToLocal(const Vector3& world) const;
    /// Rotation only.
    Vector3 DirectionToWorld(const Vector3& local) const;
    Vector3 DirectionToLocal(const Vector3& world) const;

    Ref<Transform> Parent() const;
    Transform& Root() const;
    /// Becomes the last child, or a root when `parent` is empty. A dying object stays where it is.
    void SetParent(const Ref<Transform>& parent, KeepPose keep = KeepPose::World);
    /// Also true of the object itself.
    bool IsUnder(const Transform& ancestor) const;

    int ChildCount() const;
    Transform& Child(int index) const;
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<Transform>> Children() const;
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);

    /// The watcher must remove itself before it goes. Its first call comes after the next change.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

protected:
    /// For a subclass that derives its position: stores it without calling `OnPositionWritten`.
    void StoreLocalPosition(const Vector3& position);

    /// Someone else wrote the position. Not called for the pose that a copy or a replaced transform starts with.
    virtual void OnPositionWritten() {}
    /// This object or one of its ancestors got a new parent. Not called while a tree is being built.
    virtual void OnAncestryChanged() {}
    /// A child came, went or changed its place. Not called while a tree is being built.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class TreeCopier;

    Transform* ParentOrNull() const;
    void RefreshWorldPose() const;
    void MarkStale();
    void CopyPose(const Transform& other);
    void TakeOver(Transform& previous);
    void NotifyLayerChanged();

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};

    /// Invariant: the descendants of a stale transform are stale.
    mutable bool _isStale = true;
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Matrix4 _localToWorld{1.0f};

    std::vector<TransformWatcher*> _watchers;
};

}  // namespace switchback
