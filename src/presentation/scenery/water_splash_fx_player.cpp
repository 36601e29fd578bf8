/*
 * Answers entry into a buoyancy area by asking that area for a splash at the object's position at
 * that moment, scaled by ScaleFactor.
 */
#include "presentation/scenery/water_splash_fx_player.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "world/terrain/buoyancy_area.h"

namespace switchback {

void WaterSplashFXPlayer::Fields(FieldVisitor& field) {
    BuoyantObject::Fields(field);
    field("ScaleFactor", ScaleFactor);
}

void WaterSplashFXPlayer::OnBuoyancyAreaEnter(BuoyancyArea& area) {
    area.Splash(GetTransform().Position(), ScaleFactor);
}

}  // namespace switchback
