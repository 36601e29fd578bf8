#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace switchback {

/// At its start, has some meshes that stay put drawn together.
class CombineMeshes : public Component {
public:
    void Fields(FieldVisitor& field) override;

    std::vector<Ref<SceneObject>> ObjectsToCombine;  ///< Empty for everything under this object.

protected:
    void OnStart() override;
};

}  // namespace switchback
