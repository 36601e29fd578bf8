/*
 * Declares the function that registers the display component types.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterInterfaceDisplayTypes(TypeRegistry& types);

}  // namespace switchback
