#pragma once

#include "world/terrain/buoyant_object.h"

namespace switchback {

/// Makes a splash wherever its object enters water.
class WaterSplashFXPlayer : public BuoyantObject {
public:
    void Fields(FieldVisitor& field) override;

    float ScaleFactor = 1.0f;

protected:
    void OnBuoyancyAreaEnter(BuoyancyArea& area) override;
    void OnBuoyancyAreaExit(BuoyancyArea& /*area*/) override {}
};

}  // namespace switchback
