/*
 * Takes the ground mask from the shared layer definitions.
 */
#include "navigation/ground/ground_behaviour.h"

#include "foundation/scene/layer.h"

namespace switchback {

LayerMask IGroundBehaviour::Mask() {
    return Layer::MaskTerrainGround();
}

}  // namespace switchback
