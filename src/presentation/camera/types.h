/*
 * Declares the camera type registration without pulling in the registry's header.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace switchback
