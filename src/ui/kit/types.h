/*
 * Declares the one call that registers the control kit's components.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterControlKitTypes(TypeRegistry& types);

}  // namespace switchback
