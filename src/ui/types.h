#pragma once

namespace switchback {

class TypeRegistry;

/// Names the types of this folder that content may use.
void RegisterInterfaceTypes(TypeRegistry& types);

// Those of its sub-folders, each in the types.cpp there.
void RegisterDebugPanelTypes(TypeRegistry& types);
void RegisterInterfaceDisplayTypes(TypeRegistry& types);
void RegisterHudTypes(TypeRegistry& types);
void RegisterInterfaceInputTypes(TypeRegistry& types);
void RegisterControlKitTypes(TypeRegistry& types);
void RegisterInterfaceLayoutTypes(TypeRegistry& types);
void RegisterPopupTypes(TypeRegistry& types);
void RegisterInterfaceRootTypes(TypeRegistry& types);
void RegisterTutorialTypes(TypeRegistry& types);
void RegisterWorldWidgetTypes(TypeRegistry& types);

}  // namespace switchback
