#include "ui/types.h"

#include "ui/debug/types.h"
#include "ui/display/types.h"
#include "ui/hud/types.h"
#include "ui/input/types.h"
#include "ui/kit/types.h"
#include "ui/layout/types.h"
#include "ui/popups/types.h"
#include "ui/root/types.h"
#include "ui/tutorials/types.h"
#include "ui/world/types.h"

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
