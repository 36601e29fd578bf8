/*
 * Copies ambient colours and fog between its fields and the current render settings, in either
 * direction. Both directions first go through one helper that removes the skybox and selects the
 * gradient ambient mode. The same seven values travel each way, so a value added to one method
 * belongs in the other and in the field list too.
 */
#include "presentation/environment/environment_lighting.h"

#include "engine/assets/fields.h"
#include "engine/render/render_settings.h"

namespace switchback {

namespace {

RenderSettings& UseGradientWithoutSkybox() {
    RenderSettings& settings = RenderSettings::Current();
    settings.skybox = nullptr;
    settings.ambientMode = AmbientMode::Gradient;
    return settings;
}

}  // namespace

void EnvironmentLighting::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("AmbientSkyColor", AmbientSkyColor);
    field("AmbientEquatorColor", AmbientEquatorColor);
    field("AmbientGroundColor", AmbientGroundColor);
    field("Fog", Fog);
    field("FogColor", FogColor);
    field("FogStartDistance", FogStartDistance);
    field("FogEndDistance", FogEndDistance);
}

void EnvironmentLighting::ApplyToScene() const {
    RenderSettings& settings = UseGradientWithoutSkybox();
    settings.ambientSkyColor = AmbientSkyColor;
    settings.ambientEquatorColor = AmbientEquatorColor;
    settings.ambientGroundColor = AmbientGroundColor;
    settings.fog = Fog;
    settings.fogColor = FogColor;
    settings.fogStartDistance = FogStartDistance;
    settings.fogEndDistance = FogEndDistance;
}

// More than a read: the scene loses its skybox and changes its ambient mode before the values are
// taken. The fields then describe a look that ApplyToScene can reproduce.
void EnvironmentLighting::FetchFromScene() {
    const RenderSettings& settings = UseGradientWithoutSkybox();
    AmbientSkyColor = settings.ambientSkyColor;
    AmbientEquatorColor = settings.ambientEquatorColor;
    AmbientGroundColor = settings.ambientGroundColor;
    Fog = settings.fog;
    FogColor = settings.fogColor;
    FogStartDistance = settings.fogStartDistance;
    FogEndDistance = settings.fogEndDistance;
}

}  // namespace switchback
