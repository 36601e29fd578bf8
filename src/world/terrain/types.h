/*
 * Declares the registration step for terrain types, which RegisterWorldTypes runs.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterTerrainTypes(TypeRegistry& types);

}  // namespace switchback
