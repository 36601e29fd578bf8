/*
 * Declares the registration of the hiker components, for which a forward-declared TypeRegistry is
 * enough.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterHikerTypes(TypeRegistry& types);

}  // namespace switchback
