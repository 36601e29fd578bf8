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
    _unvisited.assign(1, _tree->m_root);
    while (!_unvisited.empty()) {
        const btDbvtNode& node = *_unvisited.back();
        _unvisited.pop_back();
        if (!Intersect(node.volume, volume)) {
            continue;
        }
        if (node.isleaf()) {
            found.push_back(static_cast<ColliderState*>(node.data));
        } else {
            _unvisited.push_back(node.childs[0]);
            _unvisited.push_back(node.childs[1]);
        }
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
