#pragma once

namespace switchback {

class TypeRegistry;

/// Names the types of this folder that content may use.
void RegisterPresentationTypes(TypeRegistry& types);

// Those of its sub-folders, each in the types.cpp there.
void RegisterCameraTypes(TypeRegistry& types);
void RegisterEffectTypes(TypeRegistry& types);
void RegisterEnvironmentTypes(TypeRegistry& types);
void RegisterSceneryTypes(TypeRegistry& types);
void RegisterScreenTypes(TypeRegistry& types);
void RegisterShapeTypes(TypeRegistry& types);

}  // namespace switchback
