/*
 * Declares the function that adds the economy components to a type registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterEconomyTypes(TypeRegistry& types);

}  // namespace switchback
