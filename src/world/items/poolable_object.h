#pragma once

#include <set>
#include <vector>

#include "engine/math/quaternion.h"
#include "foundation/pooling/poolable_behaviour.h"
#include "world/items/poolable_object_model.h"

namespace switchback {

class Renderer;

/// A pooled shell round a model. `Spawn` and `Preload` are called on a template, which keeps one source shell for each
/// model; the pool copies that.
class PoolableObject : public PoolableBehaviour {
public:
    void Fields(FieldVisitor& field) override;

    using PoolableBehaviour::Spawn;
    Ref<PoolableObject> Spawn(const IPoolableObjectModel& model, Vector3 position, Quaternion rotation,
                              const Ref<Transform>& parent);
    void Preload(const IPoolableObjectModel& model, int count);

    /// Every shell that is out in the world, oldest first.
    static const std::set<Ref<PoolableObject>>& SpawnedObjects();
    /// Returns them all to the pool, as a level is left. Saved records do not notice.
    static void UnspawnAll();
    /// Forgets the source shells and which shells are spawned.
    static void Clear();

    const Ref<Transform>& Model() const { return _model; }
    const Ref<Transform>& ModelParent() const { return _modelParent; }
    const std::vector<Ref<Renderer>>& Renderers() const { return _renderers; }

protected:
    Ref<PoolableObject> GetOrCreateOriginal(const IPoolableObjectModel& model);

    void OnCreate() override;
    void OnDestroy() override;
    void OnSpawn() override;
    void OnUnspawn() override;
    /// Runs on every spawned shell before `UnspawnAll` returns the first of them.
    virtual void BeforeUnspawnAll() {}

private:
    Ref<Transform> _modelParent;
    Ref<Transform> _model;

    std::vector<Ref<Renderer>> _renderers;
    /// Its place among the spawned objects, kept while it is in the pool so that coming back allocates nothing.
    std::set<Ref<PoolableObject>>::node_type _spareEntry;
};

}  // namespace switchback
