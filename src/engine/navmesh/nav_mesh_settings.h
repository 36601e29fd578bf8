#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace switchback {

class FieldVisitor;

/// A size of character. Each has a mesh of its own, and is named everywhere by its index in the settings.
struct NavAgentType {
    void Fields(FieldVisitor& field);

    std::string name;
    float radius = 0.5f;
    float height = 2.0f;
    float slope = 45.0f;  ///< The steepest walkable ground, in degrees.
    float climb = 0.4f;   ///< The highest step.
    float cellSize = 0.25f;
};

/// A kind of ground, named everywhere by its index in the settings. Where two lie together the later one counts.
struct NavArea {
    void Fields(FieldVisitor& field);

    std::string name;
    float cost = 1.0f;  ///< A factor on the distance walked there; at least 1.
};

struct NavMeshSettings {
    static constexpr int MostAreas = 16;

    /// Those of `content/data/navigation.json`.
    static const NavMeshSettings& Get();

    void Fields(FieldVisitor& field);

    /// These throw for what the settings do not define.
    const NavAgentType& AgentType(int index) const;
    int AreaIndex(std::string_view name) const;
    std::uint32_t AreaMask(std::span<const std::string> names) const;

    std::vector<NavAgentType> agentTypes;
    std::vector<NavArea> areas;
};

}  // namespace switchback
