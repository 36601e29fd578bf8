/*
 * Declares the function that enters the input components into a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterInterfaceInputTypes(TypeRegistry& types);

}  // namespace switchback
