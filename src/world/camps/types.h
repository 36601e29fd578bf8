/*
 * Declares the function that adds the camp types to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterCampTypes(TypeRegistry& types);

}  // namespace switchback
