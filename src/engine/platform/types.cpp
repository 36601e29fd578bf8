/*
 * Adds the platform's components to the registry that the caller passes in.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/platform/log_console.h"
#include "engine/platform/network_simulator.h"

namespace switchback {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<NetworkSimulator>();
    types.Add<LogConsole>();
}

}  // namespace switchback
