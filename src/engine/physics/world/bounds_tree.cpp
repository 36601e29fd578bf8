#include "engine/physics/world/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/bullet_math.h"

namespace switchback {

namespace {

/// A leaf that has moved is given this much room, so that most further steps leave the tree as it is.
constexpr float MovingRoom = 0.3f;

constexpr int FewestInsertionsToRebalance = 32;

/// Groups of up to this many leaves are paired by exhaustive search, whose cost is cubic.
constexpr int ExhaustiveGroupSize = 6;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min()), ToBullet(bounds.Max()));
}

/// Without a branch for each side, which the processor would mostly guess wrong.
bool Meet(const btDbvtVolume& a, const btDbvtVolume& b) {
    bool meet = true;
    for (int axis = 0; axis < 3; ++axis) {
        meet &= a.Mins()[axis] <= b.Maxs()[axis];
        meet &= b.Mins()[axis] <= a.Maxs()[axis];
    }
    return meet;
}

void FindUnder(const btDbvtNode& node, const btDbvtVolume& volume, std::vector<ColliderState*>& found) {
    if (node.isleaf()) {
        found.push_back(static_cast<ColliderState*>(node.data));
        return;
    }
    for (const btDbvtNode* child : node.childs) {
        if (Meet(child->volume, volume)) {
            FindUnder(*child, volume, found);
        }
    }
}

}  // namespace

BoundsTree::BoundsTree() : _tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(ColliderState& collider, const Bounds& extent) {
    ++_insertionsSinceRebalance;
    return _tree->insert(VolumeOf(extent), &collider);
}

void BoundsTree::Move(Leaf leaf, const Bounds& extent) {
    btDbvtVolume volume = VolumeOf(extent);
    _tree->update(leaf, volume, MovingRoom);
}

void BoundsTree::Remove(Leaf leaf) {
    _tree->remove(leaf);
}

void BoundsTree::Find(const Bounds& region, std::vector<ColliderState*>& found) {
    if (_tree->empty()) {
        return;
    }
    RebalanceIfWorn();

    const btDbvtVolume volume = VolumeOf(region);
    if (Meet(_tree->m_root->volume, volume)) {
        FindUnder(*_tree->m_root, volume, found);
    }
}

// A level inserts its colliders row by row, which would leave the tree as deep as a list.
void BoundsTree::RebalanceIfWorn() {
    if (_insertionsSinceRebalance >= std::max(FewestInsertionsToRebalance, _tree->m_leaves / 2)) {
        _insertionsSinceRebalance = 0;
        _tree->optimizeTopDown(ExhaustiveGroupSize);
    }
}

}  // namespace switchback
