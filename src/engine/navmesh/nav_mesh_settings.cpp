/*
 * Loads the navigation settings and answers lookups in them. Get asks PerEngine for a
 * LoadedSettings, whose constructor fills its own base part through the Fields methods below and
 * then checks the result. The lookups turn an index or a name into an entry, a position or a bit
 * mask.
 */
#include "engine/navmesh/nav_mesh_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/navmesh/nav_mesh_filter.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

struct LoadedSettings : NavMeshSettings {
    LoadedSettings() {
        Content::ReadDocument("data/navigation", [this](const FieldReader& reader) {
            reader.Read<NavMeshSettings>(*this);
            // The checks come after Read because they look at the lists it fills. 16 areas pass
            // and 17 fail.
            if (areas.size() > MostAreas) {
                reader.Fail(fmt::format("there can be at most {} areas", MostAreas));
            }
            // Asking for "above 0" also turns down NaN. An empty list passes.
            if (!std::ranges::all_of(agentTypes, [](const NavAgentType& type) { return type.cellSize > 0.0f; })) {
                reader.Fail("every cellSize must be above 0");
            }
        });
    }
};

}  // namespace

void NavAgentType::Fields(FieldVisitor& field) {
    field("name", name);
    field("radius", radius);
    field("height", height);
    field("slope", slope);
    field("climb", climb);
    field("cellSize", cellSize);
}

void NavArea::Fields(FieldVisitor& field) {
    field("name", name);
    field("cost", cost);
}

const NavMeshSettings& NavMeshSettings::Get() {
    return PerEngine<LoadedSettings>();
}

void NavMeshSettings::Fields(FieldVisitor& field) {
    field("agentTypes", agentTypes);
    field("areas", areas);
}

const NavAgentType& NavMeshSettings::AgentType(int index) const {
    // std::ssize is signed, so index is compared without turning into a large unsigned number.
    if (index < 0 || index >= std::ssize(agentTypes)) {
        throw ArgumentOutOfRangeError(fmt::format("There is no agent type {}.", index));
    }
    return agentTypes[index];
}

int NavMeshSettings::AreaIndex(std::string_view name) const {
    // Of two areas with the same name, the first is found.
    const auto found = std::ranges::find(areas, name, &NavArea::name);
    if (found == areas.end()) {
        throw KeyNotFoundError(fmt::format("There is no navigation area \"{}\".", name));
    }
    return static_cast<int>(found - areas.begin());
}

std::uint32_t NavMeshSettings::AreaMask(std::span<const std::string> names) const {
    // No names give 0, a repeated name sets its bit once, and an unknown one throws out of
    // AreaIndex.
    std::uint32_t mask = 0;
    for (const std::string& name : names) {
        mask |= NavMeshFilter::AreaBit(AreaIndex(name));
    }
    return mask;
}

}  // namespace switchback
