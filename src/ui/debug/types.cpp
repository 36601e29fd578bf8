/*
 * Adds the debug components to the type registry; UIDebugPanel is left out because it is abstract.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/debug/debug_object_enable.h"
#include "ui/debug/ui_game_debug_panel.h"

namespace switchback {

void RegisterDebugPanelTypes(TypeRegistry& types) {
    types.Add<DebugObjectEnable>();
    types.Add<UIGameDebugPanel>();
}

}  // namespace switchback
