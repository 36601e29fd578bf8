/*
 * Declares the call that adds the world widgets to a registry.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterWorldWidgetTypes(TypeRegistry& types);

}  // namespace switchback
