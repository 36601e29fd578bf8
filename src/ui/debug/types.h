/*
 * Declares the registration of the debug components, which needs TypeRegistry only by reference.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterDebugPanelTypes(TypeRegistry& types);

}  // namespace switchback
