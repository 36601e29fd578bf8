/*
 * Adds this folder's world widgets to the type registry, from the objective arrow to the plain
 * world-space canvas. The gauge and the terraformable label build on that canvas, which is also
 * registered in its own right.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/world/aid_arrow.h"
#include "ui/world/ui_gauge_completion.h"
#include "ui/world/ui_paraglider_landing.h"
#include "ui/world/ui_terraformable.h"
#include "ui/world/ui_text_popup.h"
#include "ui/world/ui_upgrade_zone.h"
#include "ui/world/ui_world_space_canvas.h"

namespace switchback {

void RegisterWorldWidgetTypes(TypeRegistry& types) {
    types.Add<AidArrow>();
    types.Add<UIGaugeCompletion>();
    types.Add<UIParagliderLanding>();
    types.Add<UITerraformable>();
    types.Add<UITextPopup>();
    types.Add<UIUpgradeZone>();
    types.Add<UIWorldSpaceCanvas>();
}

}  // namespace switchback
