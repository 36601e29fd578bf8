/*
 * Enters the four concrete shapes in the registry passed in, so that content can use them; the
 * abstract base `Shape` is not registered.
 */
#include "presentation/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/shapes/circle_shape.h"
#include "presentation/shapes/cone_shape.h"
#include "presentation/shapes/rectangle_shape.h"
#include "presentation/shapes/ring_shape.h"

namespace switchback {

void RegisterShapeTypes(TypeRegistry& types) {
    types.Add<CircleShape>();
    types.Add<ConeShape>();
    types.Add<RectangleShape>();
    types.Add<RingShape>();
}

}  // namespace switchback
