#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class Material;

/// At its creation, swaps materials throughout the hierarchy that it belongs to, to dress one layout in another way.
class EnvironmentOverrides : public Component {
public:
    struct MaterialOverride {
        void Fields(FieldVisitor& field);

        std::shared_ptr<Material> Original;
        std::shared_ptr<Material> New;
    };

    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    std::vector<MaterialOverride> _overrides;
};

}  // namespace switchback
