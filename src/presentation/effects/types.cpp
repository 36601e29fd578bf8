/*
 * Hands the component classes of the effects to the type registry, one Add for each. Their headers
 * are included because Add takes the class itself as its template argument. A new effect component
 * needs both its header and its line here.
 */
#include "presentation/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/effects/auto_clear_trail.h"
#include "presentation/effects/billboard.h"
#include "presentation/effects/character_fx.h"
#include "presentation/effects/color_over_time.h"
#include "presentation/effects/emote.h"
#include "presentation/effects/fade_fx.h"
#include "presentation/effects/fade_with_camera_trigger.h"
#include "presentation/effects/ghost_fx.h"
#include "presentation/effects/poolable_particle_fx.h"
#include "presentation/effects/position_over_time.h"
#include "presentation/effects/size_over_time.h"
#include "presentation/effects/sprite_opacity_over_time.h"
#include "presentation/effects/tool_fx.h"

namespace switchback {

// Helpers that are not components, such as GameFX and TweenMaterialFloat, have no entry.
void RegisterEffectTypes(TypeRegistry& types) {
    types.Add<AutoClearTrail>();
    types.Add<Billboard>();
    types.Add<CharacterFX>();
    types.Add<ColorOverTime>();
    types.Add<Emote>();
    types.Add<FadeFX>();
    types.Add<FadeWithCameraTrigger>();
    types.Add<GhostFX>();
    types.Add<PoolableParticleFX>();
    types.Add<PositionOverTime>();
    types.Add<SizeOverTime>();
    types.Add<SpriteOpacityOverTime>();
    types.Add<ToolFX>();
}

}  // namespace switchback
