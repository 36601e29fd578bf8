/*
 * Declares the function that registers the player's component types.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterPlayerTypes(TypeRegistry& types);

}  // namespace switchback
