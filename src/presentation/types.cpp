/*
 * Passes one registry through the registration of each sub-folder, so a single call covers them
 * all.
 */
#include "presentation/types.h"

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
