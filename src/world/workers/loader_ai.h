#pragma once

#include "world/workers/worker_ai.h"

namespace switchback {

class RefillPointInteractable;

/// Keeps the shelves stocked: it reserves the emptiest, fills its pile at the storage of that good and carries it over.
/// With nothing to do it waits where it was created.
class LoaderAI : public WorkerAI {
public:
    enum class StateType { None = 0, Idle = 1, Loading = 2 };

    LoaderAI() : WorkerAI(0.0f) {}

    StateType State() const { return _state; }
    /// Any state but `Loading` gives up the reserved shelf.
    void SetState(StateType state);

    float MoveSpeed() const;
    void SetMoveSpeed(float speed);

    /// Reserves the emptiest shelf that stands and has a storage to draw on, in place of the one it had.
    bool TryGetRefillPoint();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetOnDuty(bool isOnDuty) override;

private:
    enum class Stop { Storage, Shelf };

    Routine Idle();
    Routine Loading();

    // Each is false when there is nothing left to haul.
    bool TakeRefillPoint();
    bool ContinueHaul();

    void ReleaseRefillPoint();
    void HeadFor(Stop stop);
    bool IsAt(Vector3 position) const;

    Ref<SceneObject> _idleTransform;
    StateType _state = StateType::None;
    Ref<RefillPointInteractable> _targetRefillPoint;

    Vector3 _storagePosition;
    Vector3 _destination;
    Stop _nextStop = Stop::Storage;
};

}  // namespace switchback
