/*
 * Passes one registry to the registration function of each part of the interface in turn; a new
 * part needs its own call here.
 */
#include "ui/types.h"

namespace switchback {

void RegisterInterfaceTypes(TypeRegistry& types) {
    RegisterInterfaceRootTypes(types);
    RegisterPopupTypes(types);
    RegisterHudTypes(types);
    RegisterWorldWidgetTypes(types);
    RegisterInterfaceDisplayTypes(types);
    RegisterInterfaceInputTypes(types);
    RegisterControlKitTypes(types);
    RegisterInterfaceLayoutTypes(types);
    RegisterTutorialTypes(types);
    RegisterDebugPanelTypes(types);
}

}  // namespace switchback
