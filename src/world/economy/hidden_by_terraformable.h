#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class TerraformableInteractable;

/// Keeps its object out of sight while a tile is locked, and pops it up when the tile unlocks.
class HiddenByTerraformable : public Component {
public:
    enum class Type { Prop = 0, Resource = 1, Building = 2 };

    void Fields(FieldVisitor& field) override;

    bool IsHidden() const { return _isHidden; }
    Type HiddenObjectType() const { return _type; }
    const Ref<TerraformableInteractable>& Terraformable() const { return _terraformable; }

    /// The objects of one tile come up one after the other, by their `index`.
    void Show(int index);

protected:
    void OnStart() override;

private:
    void LeaveTheStaticMeshes();
    Routine Reveal(int index);

    Type _type = Type::Prop;
    float _amplitude = 2;                           ///< Of the elastic pop.
    Ref<Transform> _rootAnimation;                  ///< What is scaled; by default the whole object.
    Ref<TerraformableInteractable> _terraformable;  ///< By default the tile whose centre the object stands on.

    Vector3 _originalScale;
    bool _isHidden = false;
};

}  // namespace switchback
