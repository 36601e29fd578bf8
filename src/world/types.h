#pragma once

namespace switchback {

class TypeRegistry;

/// Names the types of this folder that content may use.
void RegisterWorldTypes(TypeRegistry& types);

}  // namespace switchback
