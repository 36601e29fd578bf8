#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

/// Removes one piece of a tile's cover when the tile unlocks.
class UnlockTerraformableAnimation : public Component {
public:
    enum class AnimationType { Vegetation = 10, BlockSand = 20, Rock = 30, IceOrSnow = 40, Ground = 100, FX = 110 };

    void Fields(FieldVisitor& field) override;

    /// Ends by destroying the piece.
    void PlayAnimation();

protected:
    void OnCreate() override;

private:
    Routine Play();
    Routine Crumble();
    Routine Pop(Vector3 swollenScale);
    Routine ScaleTo(Vector3 scale, float seconds);

    AnimationType _animationType = AnimationType::Vegetation;
    float _delayBeforePlay = 0;  ///< Seconds; only for `FX`.

    Vector3 _originalScale;
};

}  // namespace switchback
