/*
 * Keeps the light listed in its engine's RenderScene just while it is enabled, and names its
 * settings for field visitors.
 */
#include "engine/render/light.h"

#include "engine/assets/fields.h"
#include "engine/render/detail/render_scene.h"

namespace switchback {

void Light::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("color", _color);
    field("intensity", _intensity);
    field("shadowStrength", _shadowStrength);
    field("shadowDistance", _shadowDistance);
}

void Light::OnEnable() {
    PerEngine<RenderScene>().Add(*this);
}

void Light::OnDisable() {
    PerEngine<RenderScene>().Remove(*this);
}

}  // namespace switchback
