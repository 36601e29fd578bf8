/*
 * Keeps one current area out of those that overlap a body and reports each change to the subclass.
 * Every registration or removal leads to a fresh choice, and SetCurrentBuoyancyArea turns a
 * changed choice into an exit call followed by an enter call.
 */
#include "world/terrain/buoyant_object.h"

#include "world/terrain/buoyancy_area.h"

namespace switchback {

void BuoyantObject::RegisterBuoyancyArea(BuoyancyArea& area) {
    _registeredAreas.emplace_back(area);
    ChooseCurrentArea();
}

void BuoyantObject::UnregisterBuoyancyArea(BuoyancyArea& area) {
    std::erase(_registeredAreas, &area);
    ChooseCurrentArea();
}

void BuoyantObject::SetCurrentBuoyancyArea(Ref<BuoyancyArea> area) {
    if (area == _currentBuoyancyArea) {
        return;
    }
    if (_currentBuoyancyArea) {
        OnBuoyancyAreaExit(*_currentBuoyancyArea);
    }
    _currentBuoyancyArea = std::move(area);
    if (_currentBuoyancyArea) {
        OnBuoyancyAreaEnter(*_currentBuoyancyArea);
    }
}

void BuoyantObject::OnDisable() {
    // The areas drop their entries too, so that a later trigger entry counts as new.
    for (const Ref<BuoyancyArea>& area : std::exchange(_registeredAreas, {})) {
        if (area) {
            area->OnBuoyantObjectDisable(*this);
        }
    }
    SetCurrentBuoyancyArea({});
}

void BuoyantObject::ChooseCurrentArea() {
    Ref<BuoyancyArea> best;
    for (const Ref<BuoyancyArea>& area : _registeredAreas) {
        // Only a strictly higher priority replaces the best so far: of 1, 3 and 3, the second
        // wins.
        if (area && (!best || area->Priority() > best->Priority())) {
            best = area;
        }
    }
    SetCurrentBuoyancyArea(best);
}

}  // namespace switchback
