/*
 * Declares the function that adds the scenery components to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterSceneryTypes(TypeRegistry& types);

}  // namespace switchback
