/*
 * Declares the physics registration; a forward declaration is enough for the reference parameter.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace switchback
