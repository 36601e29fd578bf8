#pragma once

#include <string>
#include <vector>

#include "engine/navmesh/detail/crossing.h"
#include "engine/scene/component.h"

namespace switchback {

/// While enabled, lets paths lead between two points that the meshes do not join. Agents walk to its entry and wait
/// there: taking them across is up to the game.
class OffMeshLink : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;

    const Ref<Transform>& StartTransform() const { return _startTransform; }
    const Ref<Transform>& EndTransform() const { return _endTransform; }

    /// The link keeps the positions that its ends had when it was enabled, until this reads them again.
    void UpdatePositions();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;

    /// Throws for a name that the settings lack.
    int AreaIndex() const;

    Ref<Transform> _startTransform;
    Ref<Transform> _endTransform;
    bool _bidirectional = true;
    std::string _area;  ///< Empty for the first area.

    std::vector<Crossing> _crossings;
};

}  // namespace switchback
