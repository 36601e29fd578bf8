/*
 * Declares the registration of widget classes, needing only the registry's name.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace switchback
