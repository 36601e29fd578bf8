/*
 * Declares the call that registers the item types.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterItemTypes(TypeRegistry& types);

}  // namespace switchback
