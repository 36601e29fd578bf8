/*
 * Carries characters over a gap between two navigation mesh pieces. A listener attached to each
 * end polls the navigators inside its trigger until one's path runs from this end to the other,
 * then reports it to `OnLinkEntered`. That starts `Carry`, which takes the navigator off
 * pathfinding, steps the subclass's crossing by hand and finally sends it on to its old target, or
 * puts it down at the exit when cancelled. `_enteredNavigators` records who is being carried;
 * `LetGo` clears the entry and notifies the subclass, both after a crossing and when the link is
 * disabled.
 */
#include "navigation/places/navigation_off_mesh_link.h"

#include <fmt/format.h>

#include <set>

#include "engine/navmesh/off_mesh_link.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/logging/exception_utils.h"
#include "navigation/navigators/navigator.h"

namespace switchback {
namespace {

constexpr float RetrySeconds = 0.5f;
constexpr float AtEndSquared = 0.01f;

bool LiesAt(const Vector3& corner, const Transform& end) {
    return Vector3Utils::SqrDistanceXZ2(corner, end.Position()) < AtEndSquared;
}

}  // namespace

/// Watches the trigger at one end for characters whose path leads on to the other.
class NavigationOffMeshLink::TriggerListenerInternal : public Component {
public:
    // Reads both ends from `MainScript`, which must therefore be set first.
    void SetIsStart(bool isStart) {
        _entryTransform = isStart ? MainScript->_startTransform : MainScript->_endTransform;
        _exitTransform = isStart ? MainScript->_endTransform : MainScript->_startTransform;
    }

    Ref<NavigationOffMeshLink> MainScript;

protected:
    void OnTriggerEnter(Collider& other) override {
        if (const Ref<Navigator> navigator = other.Owner().Find<Navigator>()) {
            _entererdNavigatorColliders.emplace(other);
            StartRoutine(WaitForIntentToCross(other, navigator));
        }
    }

    void OnTriggerExit(Collider& other) override { _entererdNavigatorColliders.erase(other); }

private:
    // One routine runs for each trigger entry and ends once it has handed the navigator over, so a
    // further crossing needs a new entry. The first test comes only after the first wait.
    Routine WaitForIntentToCross(Ref<Collider> collider, Ref<Navigator> navigator) {
        do {
            co_await Seconds(RetrySeconds);
            // The link, the navigator or the collider may have gone away during the wait, so all
            // are tested again before use.
            if (!MainScript || !navigator || !IsInside(collider)) {
                _entererdNavigatorColliders.erase(collider);
                co_return;
            }
        } while (!WantsToCross(navigator));
        MainScript->OnLinkEntered(navigator, _entryTransform, _exitTransform);
    }

    bool IsInside(const Ref<Collider>& collider) const {
        // One that is switched off inside the trigger leaves without an exit.
        return collider && collider->IsActiveAndEnabled() && _entererdNavigatorColliders.contains(collider);
    }

    // The next corner must be this end and the one after it the other end; a path that merely
    // passes through the trigger does not match. A navigator already being carried is refused, so
    // the two listeners cannot start it twice.
    bool WantsToCross(const Ref<Navigator>& navigator) const {
        return navigator->UsesPathfinding() && LiesAt(navigator->NextMoveCorner(), *_entryTransform) &&
               LiesAt(navigator->GetCornerAtIndex(1), *_exitTransform) &&
               !MainScript->_enteredNavigators.contains(navigator);
    }

    Ref<Transform> _entryTransform;
    Ref<Transform> _exitTransform;
    std::set<Ref<Collider>> _entererdNavigatorColliders;
};

void NavigationOffMeshLink::OnLinkEntered(const Ref<Navigator>& navigator, const Ref<Transform>& entryTransform,
                                          const Ref<Transform>& exitTransform) {
    StartRoutine(Carry(navigator, {entryTransform, exitTransform}), Segment::LateFrame);
}

void NavigationOffMeshLink::OnCreate() {
    _link = Owner().Find<OffMeshLink>();
    if (_link) {
        _startTransform = _link->StartTransform();
        _endTransform = _link->EndTransform();
    }
    // Covers both a missing link component and a link with an unset end. The whole object goes,
    // not just this component.
    if (!_startTransform || !_endTransform) {
        LogWarning("OffMeshLink not connected. Destroying it...");
        Destroy(Owner());
        return;
    }
    for (const bool isStart : {true, false}) {
        const auto listener = (isStart ? _startTransform : _endTransform)->Owner().Attach<TriggerListenerInternal>();
        listener->MainScript = this;
        listener->SetIsStart(isStart);
    }
    StartRoutine(RefreshEndsSoon());
}

void NavigationOffMeshLink::OnDisable() {
    // The map is emptied before the loop because `LetGo` erases from it, which would otherwise
    // invalidate the iteration.
    for (const auto& [navigator, ends] : std::exchange(_enteredNavigators, {})) {
        LetGo(navigator, ends);
    }
}

Routine NavigationOffMeshLink::RefreshEndsSoon() {
    // The level may still be moving its pieces into place.
    co_await NextFrame();
    co_await NextFrame();
    _link->UpdatePositions();
}

Routine NavigationOffMeshLink::Carry(Ref<Navigator> navigator, Ends ends) {
    // The order is read before the navigator is stopped, so that it can be given again after the
    // crossing.
    const NavigatorTargetType targetType = navigator->CurrentTargetType();
    const Ref<Transform> target = navigator->Target();
    const Vector3 targetPosition = navigator->TargetPosition();

    navigator->Stop();
    // Pathfinding that is on, or a set cancel flag, counts as a cancellation below. Both are
    // cleared here, or the first step would end the crossing at once.
    navigator->SetUsesPathfinding(false);
    navigator->SetCancelCurrentOffMeshLink(false);
    navigator->_isOnOffMeshLink = true;
    _enteredNavigators[navigator] = ends;

    Routine crossing = OnLinkEnteredRoutine(navigator, ends.entry, ends.exit);
    bool isCancelled = false;
    for (bool goesOn = true; goesOn && navigator;) {
        std::optional<Suspension> pause;
        try {
            // Stepping by hand lets an exception from the subclass be caught here and the cancel
            // conditions be tested after every step, including the last. A crossing that switches
            // pathfinding back on in its final step is therefore still treated as cancelled.
            pause = crossing.StepByHand();
            isCancelled = !navigator || navigator->UsesPathfinding() || navigator->CancelCurrentOffMeshLink();
        } catch (const std::exception& failure) {
            LogInfo(fmt::format("cancelled: {}\n{}", failure.what(), ExceptionUtils::StackTraceOf(failure)));
            isCancelled = true;
        }
        if (isCancelled) {
            break;
        }
        // An empty pause means that the crossing has finished; one more frame passes before the
        // navigator is released.
        goesOn = pause.has_value();
        co_await pause.value_or(NextFrame());
    }

    LetGo(navigator, ends);
    // `LetGo` has already told the subclass, so nothing is left to do for a destroyed navigator.
    if (!navigator) {
        co_return;
    }
    if (isCancelled) {
        navigator->WarpTo(ends.exit->Position(), IdentityRotation, true);
    } else if (targetType == NavigatorTargetType::Position) {
        navigator->MoveTo(targetPosition, true);
    } else {
        navigator->MoveTo(target, true);
    }
}

void NavigationOffMeshLink::LetGo(const Ref<Navigator>& navigator, const Ends& ends) {
    _enteredNavigators.erase(navigator);
    if (navigator) {
        navigator->_isOnOffMeshLink = false;
    }
    OnLinkExited(navigator, ends.entry, ends.exit);
}

}  // namespace switchback
