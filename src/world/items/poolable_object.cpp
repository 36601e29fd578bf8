/*
 * Wraps models in pooled shells. For each pair of model and template, one inactive original is
 * built on demand, and the pool spawns or preloads from it. Shells enter a shared set when they
 * spawn and leave it when they are unspawned or destroyed, which lets UnspawnAll find them. Both
 * tables belong to the engine and are not owned by a single shell.
 */
#include "world/items/poolable_object.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/pooling/pool.h"
#include "foundation/scene/component_extender.h"

namespace switchback {
namespace {

/// Small, since a batch is merged again whenever an item comes or goes.
constexpr float ItemBatchCellSize = 3.0f;

// Clear forgets both tables at once. It unspawns nothing, and originals are built anew when next
// asked for.
struct Shells {
    /// By the ids of the model and of the template.
    std::map<std::pair<ObjectId, ObjectId>, Ref<PoolableObject>> OriginalsTable;
    std::set<Ref<PoolableObject>> SpawnedObjects;
};

}  // namespace

void PoolableObject::Fields(FieldVisitor& field) {
    PoolableBehaviour::Fields(field);
    field("_modelParent", _modelParent);
    field("_model", _model);
}

Ref<PoolableObject> PoolableObject::Spawn(const IPoolableObjectModel& model, Vector3 position, Quaternion rotation,
                                          const Ref<Transform>& parent) {
    return Pool::Instance().Spawn(GetOrCreateOriginal(model), position, rotation, parent, true);
}

void PoolableObject::Preload(const IPoolableObjectModel& model, int count) {
    Pool::Instance().Preload(GetOrCreateOriginal(model), count, true);
}

const std::set<Ref<PoolableObject>>& PoolableObject::SpawnedObjects() {
    std::set<Ref<PoolableObject>>& spawned = PerEngine<Shells>().SpawnedObjects;
    // One that was never active gets no destruction step in which to leave.
    std::erase_if(spawned, [](const Ref<PoolableObject>& shell) { return !shell; });
    return spawned;
}

void PoolableObject::UnspawnAll() {
    // A copy, because each Unspawn takes its shell out of the shared set during the loop.
    const std::set<Ref<PoolableObject>> spawned = SpawnedObjects();
    for (const Ref<PoolableObject>& shell : spawned) {
        shell->BeforeUnspawnAll();
    }
    // A second pass, so that every shell has had its notice before the first one goes. Each is
    // tested again, as it may have vanished with an earlier one.
    for (const Ref<PoolableObject>& shell : spawned) {
        if (shell) {
            shell->Unspawn();
        }
    }
}

void PoolableObject::Clear() {
    PerEngine<Shells>() = {};
}

Ref<PoolableObject> PoolableObject::GetOrCreateOriginal(const IPoolableObjectModel& model) {
    // The template is part of the key, so one model used with two templates gets two originals.
    const std::pair key(model.ModelId(), Id());
    // The lookup adds an empty entry for a new key, which the last line fills. An original that no
    // longer exists is replaced in the same way.
    if (const Ref<PoolableObject> known = PerEngine<Shells>().OriginalsTable[key]) {
        return known;
    }
    const auto shell = ComponentExtender::InstantiateInactive(Ref(this), {.parent = Pool::Instance().GetTransform()});
    shell->Owner().SetActive(true);
    shell->_model = model.Instantiate(shell->_modelParent)->GetTransform();
    shell->Owner().SetActive(false);
    return PerEngine<Shells>().OriginalsTable[key] = shell;
}

void PoolableObject::OnCreate() {
    _renderers = _modelParent->Owner().FindAllInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : _renderers) {
        renderer->SetReceivesShadows(false);
        // Most coins lie still most of the time, and hundreds may be in view.
        if (const Ref<MeshRenderer> rigid = renderer.As<MeshRenderer>()) {
            rigid->MakeStatic(ItemBatchCellSize);
        }
    }
}

void PoolableObject::OnDestroy() {
    PoolableBehaviour::OnDestroy();
    PerEngine<Shells>().SpawnedObjects.erase(this);
}

void PoolableObject::OnSpawn() {
    PoolableBehaviour::OnSpawn();
    std::set<Ref<PoolableObject>>& spawned = PerEngine<Shells>().SpawnedObjects;
    // Empty at the first spawn, when a new entry has to be made.
    if (_spareEntry) {
        spawned.insert(std::move(_spareEntry));
    } else {
        spawned.emplace(this);
    }
}

void PoolableObject::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    // Extracting keeps the set's node for the next spawn, so reusing a shell allocates no new
    // entry.
    _spareEntry = PerEngine<Shells>().SpawnedObjects.extract(this);
}

}  // namespace switchback
