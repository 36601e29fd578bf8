/*
 * Declares the function that adds this folder's types to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterAnimatorTypes(TypeRegistry& types);

}  // namespace switchback
