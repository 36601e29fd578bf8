#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace switchback {

/// Gives the scene a level's ambient light and fog when that level is created.
class EnvironmentLighting : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void ApplyToScene() const;

    /// Takes the scene's present look into the fields, as an aid to authoring.
    void FetchFromScene();

    Color AmbientSkyColor = Colors::Gray;
    Color AmbientEquatorColor;
    Color AmbientGroundColor;
    bool Fog = false;
    Color FogColor;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 0.0f;

protected:
    void OnCreate() override { ApplyToScene(); }
};

}  // namespace switchback
