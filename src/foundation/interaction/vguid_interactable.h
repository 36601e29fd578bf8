#pragma once

#include "foundation/identifiers/vguid.h"
#include "foundation/interaction/interactable.h"

namespace switchback {

/// Base of interactables that have a saved record.
class VGuidInteractable : public Interactable, public IVGuidProvider {
public:
    void Fields(FieldVisitor& field) override;

    const VGuid& GetVGuid() const final { return _vGuid; }

private:
    UniqueVGuid _vGuid;
};

}  // namespace switchback
