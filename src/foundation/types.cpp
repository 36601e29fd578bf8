/*
 * Hands the types of the foundation layer to a type registry in one pass, with one Add for each
 * type. It keeps no state of its own, so it has to run on a given registry before anything looks
 * these types up there.
 */
#include "foundation/types.h"

#include "engine/assets/type_registry.h"
#include "foundation/assets/asset_ref_extender.h"
#include "foundation/components/auto_destroy.h"
#include "foundation/components/combine_meshes.h"
#include "foundation/components/delay_action.h"
#include "foundation/components/delay_activation.h"
#include "foundation/components/enable_listener.h"
#include "foundation/components/enable_when_visible.h"
#include "foundation/components/shader_float_property_setter.h"
#include "foundation/identifiers/vguid_behaviour.h"
#include "foundation/interaction/delegate_interactable.h"
#include "foundation/interaction/simple_interactor.h"
#include "foundation/logging/file_logger.h"
#include "foundation/physics/cone_collider.h"
#include "foundation/physics/rigidbody_plus.h"
#include "foundation/physics/trigger_listeners.h"
#include "foundation/pooling/pool.h"
#include "foundation/pooling/poolable_preloader.h"
#include "foundation/sound/audio.h"
#include "foundation/sound/audio_from_particle_collision.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/audio_source_plus.h"
#include "foundation/timing/time_scaler.h"

namespace switchback {

// The list is in alphabetical order, which makes a missing or doubled line easy to spot. A new
// type needs its header included above as well as a line here.
void RegisterFoundationTypes(TypeRegistry& types) {
    types.Add<AssetReleaseOnDestroy>();
    types.Add<Audio>();
    types.Add<AudioFromParticleCollision>();
    types.Add<AudioPlayer>();
    types.Add<AudioSourcePlus>();
    types.Add<AutoDestroy>();
    // No header above bears this type's name, nor that of AssetReleaseOnDestroy,
    // EventTriggerListener, PoolableBehaviour or VGuidRoot, so search for these by type and not by
    // file.
    types.Add<BindableTriggerListener>();
    types.Add<CombineMeshes>();
    types.Add<ConeCollider>();
    types.Add<DelayAction>();
    types.Add<DelayActivation>();
    types.Add<DelegateInteractable>();
    types.Add<EnableListener>();
    types.Add<EnableWhenVisible>();
    types.Add<EventTriggerListener>();
    types.Add<FileLogger>();
    types.Add<Pool>();
    types.Add<PoolableBehaviour>();
    types.Add<PoolablePreloader>();
    types.Add<RigidbodyPlus>();
    types.Add<ShaderFloatPropertySetter>();
    types.Add<SimpleInteractor>();
    // An empty class that adds nothing to Component, yet it needs its entry like the others: its
    // presence on an object is all that it tells.
    types.Add<TimeScaler>();
    types.Add<VGuidRoot>();
}

}  // namespace switchback
