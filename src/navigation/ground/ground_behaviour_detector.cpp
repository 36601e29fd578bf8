/*
 * Casts a ray down from the character each frame and turns a change of the collider under it into
 * exit and enter calls on ground behaviour handlers. OnFrame compares the hit's id with the stored
 * one, swaps grounds if they differ, then updates the active entries. Handlers are kept per
 * behaviour type and reused, so one can carry state from one ground to the next.
 */
#include "navigation/ground/ground_behaviour_detector.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace switchback {
namespace {

/// The ray starts above the feet, which may have sunk in a little.
constexpr float ProbeHeight = 0.1f;

}  // namespace

void GroundBehaviourDetector::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_raycastMaxDistance", _raycastMaxDistance);
}

void GroundBehaviourDetector::OnFrame() {
    // The start height is added to the length, so a setting of 0.2 casts 0.3 and still ends 0.2
    // below the feet.
    _currentGroundHit = Physics::CastRay(GetTransform().Position() + Vectors::Up * ProbeHeight, Vectors::Down,
                                         _raycastMaxDistance + ProbeHeight, IGroundBehaviour::Mask());
    const ObjectId groundId = _currentGroundHit ? _currentGroundHit->collider.Id() : 0;
    if (groundId != _currentColliderID) {
        LeaveGround();
        if (_currentGroundHit && _currentGroundHit->collider) {
            EnterGround(*_currentGroundHit->collider);
        }
    }
    UpdateBehaviours();
}

void GroundBehaviourDetector::OnDisable() {
    _currentGroundHit.reset();
    LeaveGround();
}

void GroundBehaviourDetector::EnterGround(const Collider& ground) {
    _currentColliderID = ground.Id();
    for (const Ref<IGroundBehaviour>& behaviour : ground.Owner().FindAll<IGroundBehaviour>()) {
        // A handler may have disabled the detector.
        if (!behaviour || _currentColliderID == 0) {
            continue;
        }
        IGroundBehaviour& entered = *behaviour;
        std::unique_ptr<IGroundBehaviourHandler>& handler = _handlers[typeid(entered)];
        if (!handler) {
            handler = entered.CreateHandler(Owner());
        }
        _groundBehaviours.push_back({behaviour, handler.get()});
        handler->OnEnter(entered);
    }
}

void GroundBehaviourDetector::LeaveGround() {
    _currentColliderID = 0;
    // The list is emptied before the handlers run, so they find no ground active.
    for (const auto& [behaviour, handler] : std::exchange(_groundBehaviours, {})) {
        handler->OnExit(behaviour);
    }
}

void GroundBehaviourDetector::UpdateBehaviours() {
    for (std::size_t i = 0; i < _groundBehaviours.size();) {
        // A copy, because a handler that disables the detector empties the vector during the call.
        const ActiveBehaviour active = _groundBehaviours[i];
        if (active.behaviour) {
            ++i;
            active.handler->OnUpdate(*active.behaviour);
        } else {
            // The index stays put, since the next entry moves into this slot.
            _groundBehaviours.erase(_groundBehaviours.begin() + static_cast<std::ptrdiff_t>(i));
            active.handler->OnExit(active.behaviour);
        }
    }
}

}  // namespace switchback
