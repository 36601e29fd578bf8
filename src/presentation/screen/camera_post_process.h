#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/tweens/tween_sequence.h"

namespace switchback {

/// While enabled, draws its camera's picture through a material that can turn it into an old photograph.
class CameraPostProcess : public Component, public CameraPass {
public:
    CameraPostProcess();

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Switches the component on and fades the look in from nothing.
    TweenSequence StartFlashback(float duration);

    /// Fades the look out from where it is, then switches the component off.
    TweenSequence EndFlashback(float duration);

    std::shared_ptr<Material> PreparePass() override { return _material; }

private:
    TweenSequence FadeTo(float intensity, float duration);

    std::shared_ptr<Material> _material;
};

}  // namespace switchback
