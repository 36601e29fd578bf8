/*
 * Declares the function that adds the activity types to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterActivityTypes(TypeRegistry& types);

}  // namespace switchback
