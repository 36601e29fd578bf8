/*
 * Declares the function that adds the navigation types to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterNavMeshTypes(TypeRegistry& types);

}  // namespace switchback
