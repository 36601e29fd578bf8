/*
 * Adds the identifier to the fields that the base class already visits.
 */
#include "foundation/interaction/vguid_interactable.h"

#include "engine/assets/fields.h"

namespace switchback {

void VGuidInteractable::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_vGuid", _vGuid);
}

}  // namespace switchback
