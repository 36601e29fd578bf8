/*
 * Declares the platform's type registration, with the registry only forward-declared.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace switchback
