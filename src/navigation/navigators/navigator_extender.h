#pragma once

#include "engine/routines/routine.h"

namespace switchback {

class Navigator;
class Transform;

namespace NavigatorExtender {

/// Walks to where the target stands now, then turns the way it faces. The routine is tied to the navigator's object.
RoutineHandle MoveAndLookAt(Navigator& navigator, const Ref<Transform>& target);

}  // namespace NavigatorExtender
}  // namespace switchback
