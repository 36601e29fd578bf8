/*
 * Declares the call that registers the objective types.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterObjectiveTypes(TypeRegistry& types);

}  // namespace switchback
