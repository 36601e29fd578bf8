/*
 * Declares the function that adds the model property to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterModelTypes(TypeRegistry& types);

}  // namespace switchback
