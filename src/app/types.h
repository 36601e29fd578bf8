#pragma once

namespace switchback {

class TypeRegistry;

/// Names every type that content may use.
void RegisterAllTypes(TypeRegistry& types);

}  // namespace switchback
