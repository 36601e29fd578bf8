/*
 * Enters the render components in the type registry, with one Add for each type.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/detail_group.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_bend.h"

namespace switchback {

// Changes the caller's registry in place. A type added here needs its header included above, so
// that its name is known; CameraBend comes with world_bend.h, which declares it next to WorldBend.
void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera>();
    types.Add<DetailGroup>();
    types.Add<Light>();
    types.Add<LineRenderer>();
    types.Add<MeshCombiner>();
    types.Add<MeshRenderer>();
    types.Add<ParticleSystem>();
    types.Add<SkinnedRenderer>();
    types.Add<SpriteRenderer>();
    types.Add<TrailRenderer>();
    types.Add<WorldBend>();
    types.Add<CameraBend>();
}

}  // namespace switchback
