/*
 * Connects a component's life cycle to the pool: it is handed out, returned and, when destroyed,
 * struck from the pool's list.
 */
#include "foundation/pooling/poolable_behaviour.h"

#include "foundation/pooling/pool.h"

namespace switchback {

Ref<IPoolable> PoolableBehaviour::Spawn() {
    // Called on a copy, this makes that copy an original with a row of its own.
    return Pool::Instance().Spawn(Ref<IPoolable>(this));
}

void PoolableBehaviour::Unspawn() {
    if (Pool::HasInstance() && IsAlive()) {
        Pool::Instance().Unspawn(*this);
    }
}

void PoolableBehaviour::OnSpawn() {
    Owner().SetActive(true);
}

void PoolableBehaviour::OnUnspawn() {
    Owner().SetActive(false);
    GetTransform().SetParent(Pool::Instance().GetTransform());
}

void PoolableBehaviour::OnDestroy() {
    if (Pool::HasInstance()) {
        Pool::Instance().NotifyItemDestroyed(*this);
    }
}

}  // namespace switchback
