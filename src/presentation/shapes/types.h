/*
 * Declares the shape types' registration, with the registry only forward-declared.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterShapeTypes(TypeRegistry& types);

}  // namespace switchback
