/*
 * Registers the engine, foundation and navigation types in that order, as one function a fixture
 * can pass on.
 */
#pragma once

#include "engine/types.h"
#include "foundation/types.h"
#include "navigation/types.h"

namespace switchback {

inline void RegisterTypesUpToNavigation(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterFoundationTypes(types);
    RegisterNavigationTypes(types);
}

}  // namespace switchback
