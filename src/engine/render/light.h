#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace switchback {

/// Sunlight that falls along its object's forward axis. Of the enabled lights, the most intense one shines.
class Light : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// A fully lit surface shows its own colour times this colour times the intensity.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    /// From 0, no shadows, to 1, where a shadow leaves only the ambient light.
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

    /// How far from a camera shadows are drawn. The shorter, the sharper they are.
    float ShadowDistance() const { return _shadowDistance; }
    void SetShadowDistance(float distance) { _shadowDistance = distance; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Colors::White;
    float _intensity = 1.0f;
    float _shadowStrength = 1.0f;
    float _shadowDistance = 50.0f;
};

}  // namespace switchback
