/*
 * Declares the function that adds the effect components to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& types);

}  // namespace switchback
