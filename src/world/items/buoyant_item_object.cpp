/*
 * On entering a buoyancy area, splashes at its own position and switches off the physics of the
 * ItemObject found through its parents at creation.
 */
#include "world/items/buoyant_item_object.h"

#include "world/items/item_object.h"
#include "world/terrain/buoyancy_area.h"

namespace switchback {

void BuoyantItemObject::OnCreate() {
    _itemObject = Owner().FindInParents<ItemObject>();
}

void BuoyantItemObject::OnBuoyancyAreaEnter(BuoyancyArea& area) {
    area.Splash(GetTransform().Position(), 1.0f);
    _itemObject->SetUsePhysic(false);
}

}  // namespace switchback
