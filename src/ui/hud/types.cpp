/*
 * Adds the component types of the heads-up display to the given registry, in the same order as
 * their headers are included.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/ui_exp_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/hud/ui_hud_tutorial_tap_button.h"
#include "ui/hud/ui_item.h"
#include "ui/hud/ui_items.h"
#include "ui/hud/ui_level_up.h"
#include "ui/hud/ui_observation_switch.h"

namespace switchback {

// Keeping both lists in step makes it easy to see whether a type has its header and its entry.
void RegisterHudTypes(TypeRegistry& types) {
    types.Add<UICurrency>();
    types.Add<UIExpBar>();
    types.Add<UIHUD>();
    types.Add<UIHUDTutorialTapButton>();
    types.Add<UIItem>();
    types.Add<UIItems>();
    types.Add<UILevelUp>();
    types.Add<UIObservationSwitch>();
}

}  // namespace switchback
