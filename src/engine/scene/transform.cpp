/*
 * Holds an object's local pose and works out its world pose only when something reads it. A setter
 * stores the local value and calls `MarkStale`, which tells the watchers and marks the
 * descendants; the next `LocalToWorld` goes through `RefreshWorldPose`, which brings the ancestors
 * up to date first. Points and vectors are taken into local space by undoing the local poses one
 * by one from the root down, without the cached matrix. Changes to the hierarchy itself go through
 * the `SceneGraph`.
 */
#include "engine/scene/transform.h"

#include "engine/scene/per_engine.h"
#include "engine/scene/scene_graph.h"

namespace switchback {
namespace {

float ReciprocalOrZero(float value) {
    return std::abs(value) > 1e-12f ? 1.0f / value : 0.0f;
}

Vector3 ReciprocalOrZero(const Vector3& scale) {
    return {ReciprocalOrZero(scale.x), ReciprocalOrZero(scale.y), ReciprocalOrZero(scale.z)};
}

// An infinity or NaN in one component makes the sum infinite or NaN as well, so one test covers
// them all.
void RequireFinite(float sumOfComponents, std::string_view what, const Transform& transform) {
    if (!std::isfinite(sumOfComponents)) {
        throw ArgumentError(fmt::format("The {} given to '{}' is not finite.", what, transform.Name()));
    }
}

// Rotations of nearly unit length are kept as they are; others are normalized, because
// `glm::conjugate` serves as the inverse in this code, which holds only for unit rotations.
Quaternion CheckedRotation(const Quaternion& rotation, const Transform& transform) {
    const float lengthSquared = glm::dot(rotation, rotation);
    RequireFinite(lengthSquared, "rotation", transform);
    return std::abs(lengthSquared - 1.0f) < 1e-5f ? rotation : glm::normalize(rotation);
}

}  // namespace

void Transform::StoreLocalPosition(const Vector3& position) {
    RequireFinite(position.x + position.y + position.z, "position", *this);
    if (position != _localPosition) {
        _localPosition = position;
        MarkStale();
    }
}

// `OnPositionWritten` is called even if the value is the one already stored.
void Transform::SetLocalPosition(const Vector3& position) {
    StoreLocalPosition(position);
    OnPositionWritten();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation != _localRotation) {
        _localRotation = CheckedRotation(rotation, *this);
        MarkStale();
    }
}

void Transform::SetLocalScale(const Vector3& scale) {
    RequireFinite(scale.x + scale.y + scale.z, "scale", *this);
    if (scale != _localScale) {
        _localScale = scale;
        MarkStale();
    }
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Vector3 Transform::LocalEulerAngles() const {
    return ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

Quaternion Transform::Rotation() const {
    // Called for its side effect: it brings `_worldRotation` up to date.
    LocalToWorld();
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentOrNull();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(FromEuler(degrees));
}

// Projects each matrix column onto its rotated axis, which keeps the sign that a length would
// lose: an unrotated root with an x scale of -2 has the column (-2, 0, 0) and gives -2.
Vector3 Transform::WorldScale() const {
    const Matrix4& world = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(_worldRotation);
    return {glm::dot(axes[0], Vector3(world[0])), glm::dot(axes[1], Vector3(world[1])),
            glm::dot(axes[2], Vector3(world[2]))};
}

// Each column is the image of a unit vector or, for the last, of the origin. Inverting the matrix
// instead would divide by zero for a scale of 0.
Matrix4 Transform::WorldToLocal() const {
    return {Vector4(VectorToLocal({1, 0, 0}), 0), Vector4(VectorToLocal({0, 1, 0}), 0),
            Vector4(VectorToLocal({0, 0, 1}), 0), Vector4(PointToLocal({0, 0, 0}), 1)};
}

Vector3 Transform::PointToWorld(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

// Position, rotation and scale are undone in that order, the reverse of how they are applied. For
// a root at (10, 0, 0) with scale 2 and no rotation, world x 14 becomes 4 and then 2.
Vector3 Transform::PointToLocal(const Vector3& world) const {
    const Transform* parent = ParentOrNull();
    const Vector3 inParent = parent ? parent->PointToLocal(world) : world;
    return glm::conjugate(_localRotation) * (inParent - _localPosition) * ReciprocalOrZero(_localScale);
}

Vector3 Transform::VectorToWorld(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 0));
}

Vector3 Transform::VectorToLocal(const Vector3& world) const {
    const Transform* parent = ParentOrNull();
    const Vector3 inParent = parent ? parent->VectorToLocal(world) : world;
    return glm::conjugate(_localRotation) * inParent * ReciprocalOrZero(_localScale);
}

Vector3 Transform::DirectionToWorld(const Vector3& local) const {
    return Rotation() * local;
}

Vector3 Transform::DirectionToLocal(const Vector3& world) const {
    return glm::conjugate(Rotation()) * world;
}

Transform* Transform::ParentOrNull() const {
    return Owner()._parent ? Owner()._parent->_transform : nullptr;
}

Ref<Transform> Transform::Parent() const {
    return ParentOrNull();
}

Transform& Transform::Root() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->Root() : GetTransform();
}

void Transform::SetParent(const Ref<Transform>& parent, KeepPose keep) {
    Transform* newParent = parent.Get();
    // Naming the current parent again changes nothing, not even the sibling order.
    if (newParent == ParentOrNull() || Owner()._isDying) {
        return;
    }
    if (newParent && newParent->IsUnder(*this)) {
        throw ArgumentError(fmt::format("'{}' cannot become its own descendant.", Name()));
    }

    // Read before the move, since a later refresh would work from the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    SceneGraph& scene = PerEngine<SceneGraph>();
    scene.MoveInto(Owner(), newParent ? &newParent->Owner() : nullptr);
    if (keep == KeepPose::World) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 2 under a parent of world scale 4 needs a local scale of 0.5.
        SetLocalScale(newParent ? scale * ReciprocalOrZero(newParent->WorldScale()) : scale);
    }
    // Comes last, so that steps that run in here find the final pose.
    scene.RefreshActivity(Owner());
}

bool Transform::IsUnder(const Transform& ancestor) const {
    const Transform* parent = ParentOrNull();
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner()._children.size());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeError(fmt::format("'{}' has no child {}.", Name(), index));
    }
    return Owner()._children[index]->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(Owner()._children.size());
    for (const auto& child : Owner()._children) {
        children.emplace_back(child->_transform);
    }
    return children;
}

int Transform::SiblingIndex() const {
    return PerEngine<SceneGraph>().SiblingIndex(Owner());
}

void Transform::SetSiblingIndex(int index) {
    PerEngine<SceneGraph>().SetSiblingIndex(Owner(), index);
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // A transform that is already stale reports nothing in `MarkStale`, so without this refresh
    // the new watcher could miss the next change.
    LocalToWorld();
    _watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(_watchers, &watcher);
}

void Transform::RefreshWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Vector3 x = axes[0] * _localScale.x;
    const Vector3 y = axes[1] * _localScale.y;
    const Vector3 z = axes[2] * _localScale.z;
    if (const Transform* parent = ParentOrNull()) {
        // Must come before the parent's `_worldRotation` is read below, as it refreshes that too.
        // `turn` leaves out the parent's translation, which only the position needs.
        const Matrix4& outer = parent->LocalToWorld();
        const auto turn = [&](const Vector3& v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
        _localToWorld = {turn(x), turn(y), turn(z), turn(_localPosition) + outer[3]};
        _worldRotation = parent->_worldRotation * _localRotation;
    } else {
        _localToWorld = {Vector4(x, 0), Vector4(y, 0), Vector4(z, 0), Vector4(_localPosition, 1)};
        _worldRotation = _localRotation;
    }
    _isStale = false;
}

void Transform::MarkStale() {
    // The descendants of a stale transform are stale already, so repeated writes between two reads
    // cost a single walk.
    if (std::exchange(_isStale, true)) {
        return;
    }
    // This walks the list itself, so `OnTransformMoved` must not add or remove watchers.
    for (TransformWatcher* watcher : _watchers) {
        watcher->OnTransformMoved();
    }
    for (const auto& child : Owner()._children) {
        child->_transform->MarkStale();
    }
}

void Transform::CopyPose(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    MarkStale();
}

void Transform::TakeOver(Transform& previous) {
    // A newly made transform starts out stale, so the `MarkStale` inside `CopyPose` returns at
    // once. The old transform has to tell the watchers and mark the children, or they would not
    // hear of the change.
    previous.MarkStale();
    CopyPose(previous);
    _watchers = std::move(previous._watchers);
}

void Transform::NotifyLayerChanged() {
    // Walks a copy, so that a watcher may add or remove watchers during the call.
    for (TransformWatcher* watcher : std::vector(_watchers)) {
        watcher->OnLayerChanged();
    }
}

}  // namespace switchback
