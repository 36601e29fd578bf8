/*
 * Declares the function that registers the character component types.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterCharacterTypes(TypeRegistry& types);

}  // namespace switchback
