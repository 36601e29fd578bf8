#include "presentation/types.h"

#include "presentation/camera/types.h"
#include "presentation/effects/types.h"
#include "presentation/environment/types.h"
#include "presentation/scenery/types.h"
#include "presentation/screen/types.h"
#include "presentation/shapes/types.h"

namespace switchback {

void RegisterPresentationTypes(TypeRegistry& types) {
    RegisterCameraTypes(types);
    RegisterEnvironmentTypes(types);
    RegisterSceneryTypes(types);
    RegisterScreenTypes(types);
    RegisterShapeTypes(types);
    RegisterEffectTypes(types);
}

}  // namespace switchback
