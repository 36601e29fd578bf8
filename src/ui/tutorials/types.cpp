/*
 * Adds the tutorial, its step and the popup to the type registry, so that content can use them by
 * type.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/tutorials/ui_tutorial_interactive.h"
#include "ui/tutorials/ui_tutorial_interactive_step.h"
#include "ui/tutorials/ui_tutorial_popup.h"

namespace switchback {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<UITutorialInteractive>();
    types.Add<UITutorialInteractiveStep>();
    types.Add<UITutorialPopup>();
}

}  // namespace switchback
