/*
 * Enters the four station components in the type registry, so that content can use them.
 * RegisterWorldTypes runs this, and a new station type needs its own line here.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/refill_point_interactable.h"
#include "world/stations/storage_interactable.h"
#include "world/stations/trash_bin_interactable.h"

namespace switchback {

void RegisterStationTypes(TypeRegistry& types) {
    types.Add<RecycleTrashBinInteractable>();
    types.Add<RefillPointInteractable>();
    types.Add<StorageInteractable>();
    types.Add<TrashBinInteractable>();
}

}  // namespace switchback
