#pragma once

#include "engine/scene/component.h"
#include "foundation/identifiers/vguid.h"

namespace switchback {

/// Base of components that have a saved record.
class VGuidBehaviour : public Component, public IVGuidProvider {
public:
    void Fields(FieldVisitor& field) override;

    const VGuid& GetVGuid() const final { return _vGuid; }

protected:
    VGuidBehaviour() = default;

private:
    UniqueVGuid _vGuid;
};

/// Marks, for whoever authors a scene, the tree within which identifiers must be unique.
class VGuidRoot : public Component {};

}  // namespace switchback
