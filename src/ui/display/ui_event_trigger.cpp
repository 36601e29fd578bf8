/*
 * Hands the two events to the field visitor under the names `_onEnable` and `_onDisable`.
 */
#include "ui/display/ui_event_trigger.h"

#include "engine/assets/fields.h"

namespace switchback {

void UIEventTrigger::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_onEnable", _onEnable);
    field("_onDisable", _onDisable);
}

}  // namespace switchback
