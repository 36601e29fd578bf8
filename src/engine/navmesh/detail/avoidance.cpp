#include "engine/navmesh/detail/avoidance.h"

#include <algorithm>
#include <cmath>

namespace switchback {
namespace {

constexpr float LookAheadSeconds = 0.8f;
constexpr float SightDistance = 5.0f;

/// A factor on the two radii, so that agents pass with some air between them.
constexpr float Courtesy = 1.25f;
constexpr float Eagerness = 2.5f;

/// An agent that would be passed nearer than this is dead ahead, and a rule picks the side.
constexpr float DeadAhead = 0.02f;
constexpr float LeastSpeedSquared = 1e-4f;

Vector2 Flat(const Vector3& vector) {
    return {vector.x, vector.z};
}

}  // namespace

float SidestepFor(std::span<const Walker> walkers, std::size_t self, const Vector3& wanted, float distanceToGo) {
    const Walker& me = walkers[self];
    const Vector2 velocity = Flat(wanted);
    if (Dot(velocity, velocity) < LeastSpeedSquared) {
        return 0.0f;
    }
    const Vector2 ahead = Normalized(velocity);
    const Vector2 right(ahead.y, -ahead.x);

    float sidestep = 0.0f;
    for (std::size_t index = 0; index < walkers.size(); ++index) {
        const Walker& other = walkers[index];
        const Vector2 offset = Flat(other.position - me.position);
        if (index == self || Dot(offset, offset) > SightDistance * SightDistance ||
            std::abs(other.position.y - me.position.y) > me.height || Dot(offset, ahead) > distanceToGo) {
            continue;
        }
        const Vector2 closing = velocity - Flat(other.velocity);
        const float closingSquared = std::max(Dot(closing, closing), LeastSpeedSquared);
        const float seconds = std::clamp(Dot(offset, closing) / closingSquared, 0.0f, LookAheadSeconds);
        const Vector2 nearestOffset = offset - closing * seconds;
        const float overlap = 1.0f - Length(nearestOffset) / ((me.radius + other.radius) * Courtesy);
        if (!(overlap > 0.0f)) {
            continue;
        }

        const float toTheRight = Dot(nearestOffset, right);
        // Those who meet both keep to their right; those who walk together split up by their order.
        const bool together = Dot(Flat(other.velocity), ahead) > 0.0f;
        const bool goRight = std::abs(toTheRight) < DeadAhead ? !together || self < index : toTheRight < 0.0f;
        const float urgency = 1.0f - 0.5f * seconds / LookAheadSeconds;
        sidestep += (goRight ? 1.0f : -1.0f) * overlap * urgency * Eagerness;
    }
    return std::clamp(sidestep, -1.0f, 1.0f);
}

}  // namespace switchback
