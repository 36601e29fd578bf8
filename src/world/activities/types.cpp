/*
 * Adds the concrete activities to the type registry; their base is left out, because it is
 * abstract and cannot be created.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/activities/equipment_renter_activity.h"
#include "world/activities/hot_spring_activity.h"
#include "world/activities/water_dispenser_activity.h"

namespace switchback {

void RegisterActivityTypes(TypeRegistry& types) {
    types.Add<EquipmentRenterActivity>();
    types.Add<HotSpringActivity>();
    types.Add<WaterDispenserActivity>();
}

}  // namespace switchback
