#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace switchback {

/// Says which mesh a query runs on, which areas it may cross, and what each costs.
class NavMeshFilter {
public:
    static constexpr int AreaCount = 32;
    static constexpr std::uint32_t AllAreas = ~0u;

    static constexpr std::uint32_t AreaBit(int area) { return 1u << (static_cast<unsigned>(area) % AreaCount); }

    NavMeshFilter() = default;
    NavMeshFilter(int agentType, std::uint32_t areaMask) : _agentType(agentType), _areaMask(areaMask) {}

    int AgentType() const { return _agentType; }
    std::uint32_t AreaMask() const { return _areaMask; }

    /// A factor on the distance walked in the area; 1 until it is set.
    float AreaCost(int area) const { return _costs ? _costs->at(area) : 1.0f; }

    /// The first call gives the filter a cost table, which later copies of the filter share with it.
    void SetAreaCost(int area, float cost) {
        if (!_costs) {
            _costs = std::make_shared<CostTable>();
            _costs->fill(1.0f);
        }
        _costs->at(area) = cost;
    }

private:
    using CostTable = std::array<float, AreaCount>;

    std::shared_ptr<CostTable> _costs;
    int _agentType = 0;
    std::uint32_t _areaMask = AllAreas;
};

}  // namespace switchback
