/*
 * Adds the screen components to the type registry it is handed. CameraShakeFX is a plain struct,
 * not a component, and isn't added.
 */
#include "presentation/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/screen/camera_depth.h"
#include "presentation/screen/camera_post_process.h"
#include "presentation/screen/color_grading.h"

namespace switchback {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<CameraDepth>();
    types.Add<CameraPostProcess>();
    types.Add<ColorGrading>();
}

}  // namespace switchback
