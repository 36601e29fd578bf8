#pragma once

namespace switchback {

class TypeRegistry;

/// Names the types of this folder that content may use.
void RegisterWorldTypes(TypeRegistry& types);

// Those of its sub-folders, each in the types.cpp there.
void RegisterActivityTypes(TypeRegistry& types);
void RegisterCampTypes(TypeRegistry& types);
void RegisterCharacterTypes(TypeRegistry& types);
void RegisterEconomyTypes(TypeRegistry& types);
void RegisterHikerTypes(TypeRegistry& types);
void RegisterItemTypes(TypeRegistry& types);
void RegisterObjectiveTypes(TypeRegistry& types);
void RegisterPlayerTypes(TypeRegistry& types);
void RegisterStationTypes(TypeRegistry& types);
void RegisterTerrainTypes(TypeRegistry& types);
void RegisterWorkerTypes(TypeRegistry& types);

}  // namespace switchback
