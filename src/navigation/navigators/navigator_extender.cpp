/*
 * Chains a move and a turn into one routine that polls the navigator every frame.
 */
#include "navigation/navigators/navigator_extender.h"

#include "navigation/navigators/navigator.h"

namespace switchback::NavigatorExtender {
namespace {

Routine MoveThenLook(Ref<Navigator> navigator, Ref<Transform> target) {
    if (!target) {
        co_return;
    }
    // Passes the position, not the transform, so the walk does not follow a target that moves
    // meanwhile.
    navigator->MoveTo(target->Position(), true);
    while (navigator && navigator->IsMoving()) {
        co_await NextFrame();
    }
    if (navigator && target) {
        navigator->LookAt(target->Position() + target->Forward(), true);
    }
}

}  // namespace

RoutineHandle MoveAndLookAt(Navigator& navigator, const Ref<Transform>& target) {
    return navigator.StartRoutine(MoveThenLook(navigator, target));
}

}  // namespace switchback::NavigatorExtender
