/*
 * Declares the call that enters the animation classes in a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace switchback
