#pragma once

namespace switchback {

class TypeRegistry;

/// Names the types of this folder that content may use.
void RegisterNavigationTypes(TypeRegistry& types);

// Those of animation/, in the types.cpp there.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace switchback
