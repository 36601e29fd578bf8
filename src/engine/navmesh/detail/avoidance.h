#pragma once

#include <span>

#include "engine/math/vector.h"

namespace switchback {

/// An agent as the others see it.
struct Walker {
    Vector3 position;
    Vector3 velocity;
    float radius;
    float height;
};

/// How far `walkers[self]`, wanting to go at `wanted`, should lean sideways to miss the others: -1 fully to the
/// left, 1 fully to the right. Only those within `distanceToGo` matter.
///
/// Agents never stop for each other, so they cannot lock up: where there is no room they brush past.
float SidestepFor(std::span<const Walker> walkers, std::size_t self, const Vector3& wanted, float distanceToGo);

}  // namespace switchback
