/*
 * Hands each listed item to the pool when the component starts, then destroys the component
 * whether or not there was a pool to fill.
 */
#include "foundation/pooling/poolable_preloader.h"

#include "engine/assets/fields.h"
#include "foundation/pooling/pool.h"

namespace switchback {

void PoolablePreloader::Item::Fields(FieldVisitor& field) {
    field("Original", Original);
    field("Count", Count);
    field("ForceActivate", ForceActivate);
    field("MaxCumulation", MaxCumulation);
}

void PoolablePreloader::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_items", _items);
}

void PoolablePreloader::OnStart() {
    // `Pool::Instance()` would make a pool where the scene has none, so this asks first.
    if (Pool::HasInstance()) {
        for (const Item& item : _items) {
            Pool::Instance().Preload(item.Original, item.Count, item.ForceActivate, item.MaxCumulation);
        }
    }
    Destroy(this);
}

}  // namespace switchback
