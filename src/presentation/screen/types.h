/*
 * Declares the function that adds the screen components to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterScreenTypes(TypeRegistry& types);

}  // namespace switchback
