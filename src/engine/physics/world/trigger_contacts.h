#pragma once

#include <vector>

#include "engine/physics/world/collider_state.h"

namespace switchback {

/// Knows which colliders touch which triggers, and tells their objects when that changes. Only colliders that have
/// changed since the last step are looked at.
class TriggerContacts {
public:
    void NoteChanged(ColliderState& collider);

    /// Ends the collider's contacts without a word, also those that are waiting to be delivered.
    void Forget(ColliderState& collider);

    /// Delivers the exits, then the enters, then the stays, each in the order in which the colliders were made.
    void Step(PhysicsWorld& world);

private:
    /// One side of a contact, for as long as its collider stays present.
    struct Party {
        explicit Party(const ColliderState& state) : collider(state.GetCollider()), departures(state._departures) {}

        bool IsStillThere() const { return collider && collider->State()._departures == departures; }

        Ref<Collider> collider;
        std::uint64_t departures;
    };

    struct Pair {
        Pair(const ColliderState& one, const ColliderState& another);

        bool IsStillThere() const { return older.IsStillThere() && newer.IsStillThere(); }
        std::pair<ObjectId, ObjectId> Key() const { return {older.collider.Id(), newer.collider.Id()}; }
        bool WantsStays() const;
        void Deliver(TriggerContact contact) const;

        Party older;
        Party newer;
    };

    struct Changes {
        std::vector<Pair> exits;
        std::vector<Pair> enters;
    };

    void Search(ColliderState& collider, PhysicsWorld& world, Changes& changes);

    std::vector<ColliderState*> _changed;
    std::vector<ColliderState*> _found;
    std::vector<Pair> _staying;  ///< Only those with a component that takes the stay step.
};

}  // namespace switchback
