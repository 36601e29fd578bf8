/*
 * Adds the root interface components to the given registry; the menu, canvas and canvas element
 * base classes are not among them.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/root/game_ui.h"
#include "ui/root/ui_loading_bar.h"
#include "ui/root/ui_loading_spinner.h"
#include "ui/root/ui_ray_fx.h"

namespace switchback {

void RegisterInterfaceRootTypes(TypeRegistry& types) {
    types.Add<GameUI>();
    types.Add<UILoadingBar>();
    types.Add<UILoadingSpinner>();
    types.Add<UIRayFX>();
}

}  // namespace switchback
