/*
 * Declares the call that adds the environment components to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterEnvironmentTypes(TypeRegistry& types);

}  // namespace switchback
