/*
 * Visits the base component's fields first, then the identifier.
 */
#include "foundation/identifiers/vguid_behaviour.h"

#include "engine/assets/fields.h"

namespace switchback {

void VGuidBehaviour::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_vGuid", _vGuid);
}

}  // namespace switchback
