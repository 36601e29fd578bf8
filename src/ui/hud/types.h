/*
 * Declares the function that registers the heads-up display's component types.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterHudTypes(TypeRegistry& types);

}  // namespace switchback
