/*
 * Enters the kit's components in the type registry; UIOverrides is left out, being a value that
 * the controls hold.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/kit/button_plus.h"
#include "ui/kit/toggle_plus.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_delay_button.h"
#include "ui/kit/ui_haptic.h"

namespace switchback {

void RegisterControlKitTypes(TypeRegistry& types) {
    types.Add<ButtonPlus>();
    types.Add<TogglePlus>();
    types.Add<UIButton>();
    types.Add<UIDelayButton>();
    types.Add<UIHaptic>();
}

}  // namespace switchback
