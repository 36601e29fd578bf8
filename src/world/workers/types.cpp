/*
 * Adds the three concrete workers to the registry; their base WorkerAI is abstract and not among
 * them.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/workers/cleaner_ai.h"
#include "world/workers/loader_ai.h"
#include "world/workers/reparator_ai.h"

namespace switchback {

void RegisterWorkerTypes(TypeRegistry& types) {
    types.Add<CleanerAI>();
    types.Add<LoaderAI>();
    types.Add<ReparatorAI>();
}

}  // namespace switchback
