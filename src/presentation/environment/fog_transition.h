#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace switchback {

class BoxCollider;
class Renderer;

/// A bank of fog that is thin for a player below it, thick for one above, and in between while the player climbs
/// through. Its object has a box trigger and a renderer.
class FogTransition : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // The object's scale does not count towards these two.
    float SurfaceY() const;
    float BottomY() const;

    /// None while there is no player's character.
    std::optional<float> PlayerY() const;

    /// 0 at the bottom and 1 at the surface; not clamped.
    std::optional<float> PlayerHeigthPercentage() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine ChooseFirstAlpha();
    void SetAlpha(float alpha) const;

    float _opacityMultiplierWhenPlayerInFog = 0.0f;

    Ref<BoxCollider> _boxCollider;
    Ref<Renderer> _fogRenderer;
    bool _playerIn = false;
    float _maxAlpha = 0.0f;
    float _minAlpha = 0.0f;
};

}  // namespace switchback
