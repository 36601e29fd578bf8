/*
 * Compares what each changed collider overlaps now with the contacts it had, and tells the owners
 * about the differences. Both sides of a contact list each other in _touching, sorted by id, and
 * Search updates the two lists together. Step first gathers the changes and settles which pairs
 * stay, and only then delivers, since the receivers may remove colliders. A pair remembers the
 * departure count of each side, so a message is dropped once either has left, even if it came
 * back.
 */
#include "engine/physics/world/trigger_contacts.h"

#include "engine/physics/geometry/shape_queries.h"
#include "engine/physics/world/physics_world.h"

namespace switchback {

namespace {

// Relies on the list being sorted by id, which Insert preserves.
bool Holds(const std::vector<ColliderState*>& oldestFirst, const ColliderState& collider) {
    return std::ranges::binary_search(oldestFirst, collider.Id(), {}, &ColliderState::Id);
}

void Insert(std::vector<ColliderState*>& oldestFirst, ColliderState& collider) {
    oldestFirst.insert(std::ranges::lower_bound(oldestFirst, collider.Id(), {}, &ColliderState::Id), &collider);
}

}  // namespace

// The lower id goes first, so a pair has the same key whichever side found it.
TriggerContacts::Pair::Pair(const ColliderState& one, const ColliderState& another)
    : older(one.Id() < another.Id() ? one : another), newer(one.Id() < another.Id() ? another : one) {}

bool TriggerContacts::Pair::WantsStays() const {
    return IsStillThere() && (older.collider->Owner().TakesTriggerStay() || newer.collider->Owner().TakesTriggerStay());
}

void TriggerContacts::Pair::Deliver(TriggerContact contact) const {
    if (IsStillThere()) {
        older.collider->Owner().DeliverTrigger(contact, *newer.collider);
    }
    // Asked again because the first receiver may have removed either collider.
    if (IsStillThere()) {
        newer.collider->Owner().DeliverTrigger(contact, *older.collider);
    }
}

void TriggerContacts::NoteChanged(ColliderState& collider) {
    if (!std::exchange(collider._awaitsContactSearch, true)) {
        _changed.push_back(&collider);
    }
}

void TriggerContacts::Forget(ColliderState& collider) {
    // Cancels the pairs that are still to be delivered: one made at count 2 no longer matches at
    // 3.
    ++collider._departures;
    if (std::exchange(collider._awaitsContactSearch, false)) {
        std::erase(_changed, &collider);
    }
    for (ColliderState* other : collider._touching) {
        std::erase(other->_touching, &collider);
    }
    collider._touching.clear();
}

void TriggerContacts::Step(PhysicsWorld& world) {
    Changes changes;
    for (ColliderState* collider : _changed) {
        collider->_awaitsContactSearch = false;
        Search(*collider, world, changes);
    }
    _changed.clear();
    // The binary search below needs the exits in key order.
    std::ranges::sort(changes.exits, {}, &Pair::Key);
    std::ranges::sort(changes.enters, {}, &Pair::Key);

    std::erase_if(_staying, [&](const Pair& pair) {
        return !pair.WantsStays() || std::ranges::binary_search(changes.exits, pair.Key(), {}, &Pair::Key);
    });
    // Taken before the new pairs are added, so a pair gets its enter in this step and its first
    // stay in the next.
    const std::vector<Pair> stays = _staying;
    std::ranges::copy_if(changes.enters, std::back_inserter(_staying), &Pair::WantsStays);
    std::ranges::sort(_staying, {}, &Pair::Key);

    // All bookkeeping is done by now, so the components may do anything.
    for (const Pair& pair : changes.exits) {
        pair.Deliver(TriggerContact::Exit);
    }
    for (const Pair& pair : changes.enters) {
        pair.Deliver(TriggerContact::Enter);
    }
    for (const Pair& pair : stays) {
        pair.Deliver(TriggerContact::Stay);
    }
}

void TriggerContacts::Search(ColliderState& collider, PhysicsWorld& world, Changes& changes) {
    const ColliderShape& shape = collider.CurrentShape();
    _found.clear();
    for (ColliderState* other : world.Find(shape.Extent(), collider.ContactLayers(), Triggers::Hit)) {
        // At least one side must be a trigger. ContactLayers covers what this collider looks for,
        // and the mask of the other is asked here, so either side can refuse.
        if (!(collider.IsTrigger() || other->IsTrigger()) || other->_ignoredContacts.Contains(collider._filedLayer) ||
            collider.BelongsWith(*other)) {
            continue;
        }
        // Always asked the same way round, so that both sides get the same answer at the very edge.
        const bool isOlder = collider.Id() < other->Id();
        if (isOlder ? Overlaps(shape, other->CurrentShape()) : Overlaps(other->CurrentShape(), shape)) {
            _found.push_back(other);
        }
    }

    // Both lists are in id order, so equal contents compare equal, and a collider that moved
    // without gaining or losing a contact ends here.
    if (_found == collider._touching) {
        return;
    }
    for (ColliderState* other : collider._touching) {
        if (!Holds(_found, *other)) {
            std::erase(other->_touching, &collider);
            changes.exits.emplace_back(collider, *other);
        }
    }
    for (ColliderState* other : _found) {
        if (!Holds(collider._touching, *other)) {
            // The other side learns of the contact at once. If it has changed too, its own search
            // finds the contact already listed and does not report it twice.
            Insert(other->_touching, collider);
            changes.enters.emplace_back(collider, *other);
        }
    }
    collider._touching = _found;
}

}  // namespace switchback
