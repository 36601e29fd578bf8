/*
 * Lets a caller register the root interface types through a forward-declared registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterInterfaceRootTypes(TypeRegistry& types);

}  // namespace switchback
