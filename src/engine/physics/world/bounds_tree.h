#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"

struct btDbvt;
struct btDbvtNode;

namespace switchback {

class ColliderState;

/// Finds the colliders near a region, without looking at the others.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(ColliderState& collider, const Bounds& extent);
    void Move(Leaf leaf, const Bounds& extent);
    void Remove(Leaf leaf);

    /// Appends the colliders whose extent meets the region, and some that are only near it, in no particular order.
    void Find(const Bounds& region, std::vector<ColliderState*>& found);

private:
    void RebalanceIfWorn();

    std::unique_ptr<btDbvt> _tree;
    int _insertionsSinceRebalance = 0;
};

}  // namespace switchback
