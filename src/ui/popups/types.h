/*
 * Declares the call that registers the popup types in a TypeRegistry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterPopupTypes(TypeRegistry& types);

}  // namespace switchback
