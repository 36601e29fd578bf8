/*
 * Declares the registration step for station types, which RegisterWorldTypes runs.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterStationTypes(TypeRegistry& types);

}  // namespace switchback
