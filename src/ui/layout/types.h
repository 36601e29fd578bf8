/*
 * Declares the function that registers the layout components.
 */
#pragma once

namespace switchback {

// Enough here, as the registry is only passed by reference.
class TypeRegistry;

void RegisterInterfaceLayoutTypes(TypeRegistry& types);

}  // namespace switchback
