#pragma once

#include "world/terrain/buoyant_object.h"

namespace switchback {

class ItemObject;

/// Makes the item above it splash, and stop, when it falls into water.
class BuoyantItemObject : public BuoyantObject {
protected:
    void OnCreate() override;
    void OnBuoyancyAreaEnter(BuoyancyArea& area) override;
    void OnBuoyancyAreaExit(BuoyancyArea& /*area*/) override {}

private:
    Ref<ItemObject> _itemObject;
};

}  // namespace switchback
