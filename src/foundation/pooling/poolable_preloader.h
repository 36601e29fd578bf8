#pragma once

#include <vector>

#include "foundation/pooling/poolable_behaviour.h"

namespace switchback {

/// Fills the pool when its scene starts, if there is a pool, and then removes itself.
class PoolablePreloader : public Component {
public:
    /// The arguments of one `Pool::Preload`.
    struct Item {
        void Fields(FieldVisitor& field);

        Ref<PoolableBehaviour> Original;
        int Count = 0;
        bool ForceActivate = false;
        int MaxCumulation = -1;
    };

    void Fields(FieldVisitor& field) override;

protected:
    void OnStart() override;

private:
    std::vector<Item> _items;
};

}  // namespace switchback
