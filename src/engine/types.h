#pragma once

namespace switchback {

class TypeRegistry;

/// Names the types of this folder that content may use.
void RegisterEngineTypes(TypeRegistry& types);

// Those of its sub-folders, each in the types.cpp there.
void RegisterAnimatorTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterModelTypes(TypeRegistry& types);
void RegisterNavMeshTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterPlatformTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace switchback
