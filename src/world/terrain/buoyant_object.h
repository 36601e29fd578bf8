#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class BuoyancyArea;

/// Base of whatever reacts to water and streams; it shares its object with a collider. Of the areas that it is in, the
/// one of highest priority is current, and among equals the one entered first.
class BuoyantObject : public Component {
public:
    void RegisterBuoyancyArea(BuoyancyArea& area);
    void UnregisterBuoyancyArea(BuoyancyArea& area);

    const Ref<BuoyancyArea>& CurrentBuoyancyArea() const { return _currentBuoyancyArea; }
    void SetCurrentBuoyancyArea(Ref<BuoyancyArea> area);

protected:
    /// The area has just become current.
    virtual void OnBuoyancyAreaEnter(BuoyancyArea& area) = 0;
    /// The area is still current, but about not to be.
    virtual void OnBuoyancyAreaExit(BuoyancyArea& area) = 0;

    void OnDisable() override;

private:
    void ChooseCurrentArea();

    std::vector<Ref<BuoyancyArea>> _registeredAreas;
    Ref<BuoyancyArea> _currentBuoyancyArea;
};

}  // namespace switchback
