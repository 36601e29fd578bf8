/*
 * Enters the concrete input components into the type registry. `PressRepeater` is abstract, so its
 * two subclasses are added in its place.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/input/repeat_button.h"
#include "ui/input/rotate_gesture.h"
#include "ui/input/ui_move_cursor.h"
#include "ui/input/ui_player_input.h"

namespace switchback {

void RegisterInterfaceInputTypes(TypeRegistry& types) {
    types.Add<HoldButton>();
    types.Add<RepeatButton>();
    types.Add<RotateGesture>();
    types.Add<UIMoveCursor>();
    types.Add<UIPlayerInput>();
}

}  // namespace switchback
