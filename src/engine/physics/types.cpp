/*
 * Registers seven physics types with the registry that the caller passes in, and keeps nothing
 * itself. CapsuleCollider is declared through one of the other headers, as no include here names
 * its own.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_controller.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace switchback {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CapsuleController>();
    types.Add<CharacterMover>();
    types.Add<MeshCollider>();
    types.Add<RigidBody>();
    types.Add<SphereCollider>();
}

}  // namespace switchback
