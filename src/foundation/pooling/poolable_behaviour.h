#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// A component whose object the `Pool` copies, hands out and takes back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual Transform& GetTransform() const = 0;
    virtual SceneObject& Owner() const = 0;
    virtual ObjectId GetInstanceID() const = 0;
    virtual bool IsDestroyed() const = 0;

    /// The copy waits in the pool.
    virtual bool IsUnspawned() const = 0;
    virtual void SetIsUnspawned(bool isUnspawned) = 0;

    /// What this is a copy of; empty for an original.
    virtual Ref<IPoolable> Original() const = 0;
    virtual void SetOriginal(Ref<IPoolable> original) = 0;
    virtual bool IsOriginal() const = 0;
    virtual bool IsOriginalOf(const IPoolable& poolItem) const = 0;

    /// A copy of this object.
    virtual Ref<IPoolable> Spawn() = 0;
    /// Gives this object back.
    virtual void Unspawn() = 0;

protected:
    friend class Pool;

    /// It is being handed out. `IsUnspawned` clears only afterwards.
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};

/// Base of pooled components: active while spawned, inactive and under the pool's object while it waits.
class PoolableBehaviour : public Component, public IPoolable {
public:
    Transform& GetTransform() const final { return Component::GetTransform(); }
    SceneObject& Owner() const final { return Component::Owner(); }
    ObjectId GetInstanceID() const final { return Id(); }
    bool IsDestroyed() const final { return !IsAlive(); }

    bool IsUnspawned() const final { return _isUnspawned; }
    void SetIsUnspawned(bool isUnspawned) final { _isUnspawned = isUnspawned; }

    Ref<IPoolable> Original() const final { return _original; }
    void SetOriginal(Ref<IPoolable> original) final { _original = std::move(original); }
    bool IsOriginal() const final { return _original.IsEmpty(); }
    bool IsOriginalOf(const IPoolable& poolItem) const final { return poolItem.Original().Id() == Id(); }

    Ref<IPoolable> Spawn() final;
    /// Does nothing when there is no pool.
    void Unspawn() final;

protected:
    void OnSpawn() override;
    void OnUnspawn() override;
    void OnDestroy() override;

private:
    bool _isUnspawned = false;
    Ref<IPoolable> _original;
};

}  // namespace switchback
