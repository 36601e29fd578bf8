/*
 * Turns the two ends of a link into one or two crossings and has the NavMeshWorld gather those of
 * all enabled links again. The positions are copied, so a moved end counts only after
 * UpdatePositions.
 */
#include "engine/navmesh/off_mesh_link.h"

#include "engine/assets/fields.h"
#include "engine/navmesh/nav_mesh_world.h"
#include "engine/scene/transform.h"

namespace switchback {

void OffMeshLink::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_startTransform", _startTransform);
    field("_endTransform", _endTransform);
    field("_bidirectional", _bidirectional);
    field("_area", _area);
}

void OffMeshLink::CheckFields() const {
    // Called only for its exception; the index is not needed here.
    AreaIndex();
}

void OffMeshLink::UpdatePositions() {
    // A link that lacks an end is left with no crossings.
    _crossings.clear();
    if (_startTransform && _endTransform) {
        const int area = AreaIndex();
        _crossings.push_back({_startTransform->Position(), _endTransform->Position(), area});
        if (_bidirectional) {
            _crossings.push_back({_endTransform->Position(), _startTransform->Position(), area});
        }
    }
    PerEngine<NavMeshWorld>().GatherLinks();
}

void OffMeshLink::OnEnable() {
    // The link must be listed first, since GatherLinks reads only listed links.
    PerEngine<NavMeshWorld>()._links.emplace_back(this);
    UpdatePositions();
}

void OffMeshLink::OnDisable() {
    NavMeshWorld& world = PerEngine<NavMeshWorld>();
    std::erase(world._links, this);
    world.GatherLinks();
}

int OffMeshLink::AreaIndex() const {
    return _area.empty() ? 0 : NavMeshSettings::Get().AreaIndex(_area);
}

}  // namespace switchback
