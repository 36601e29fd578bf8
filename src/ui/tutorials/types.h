/*
 * Declares the call that adds the tutorial components to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterTutorialTypes(TypeRegistry& types);

}  // namespace switchback
