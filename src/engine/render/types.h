/*
 * Declares the function that adds the render types to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace switchback
