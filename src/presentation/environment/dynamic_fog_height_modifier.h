#pragma once

#include <utility>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

/// While enabled, presses every DynamicFog down around its object, or lifts it.
class DynamicFogHeightModifier : public Component {
public:
    /// The enabled ones.
    static const std::vector<Ref<DynamicFogHeightModifier>>& Instances();

    /// The point, moved up or down by the sum of the modifiers that reach it.
    static Vector3 Apply(Vector3 point);
    /// The enabled ones whose reach overlaps this rectangle of the ground plane, in list order.
    static void FindReaching(Vector2 min, Vector2 max, std::vector<Ref<DynamicFogHeightModifier>>& found);

    void Fields(FieldVisitor& field) override;

    float RadiusMultiplier() const { return _radiusMultiplier; }
    void SetRadiusMultiplier(float multiplier) { _radiusMultiplier = multiplier; }
    float HeightMultiplier() const { return _heightMultiplier; }
    void SetHeightMultiplier(float multiplier) { _heightMultiplier = multiplier; }

    float ActualRadius() const { return _heightCurve.EndTime() * _radiusMultiplier; }

    /// What it adds to the height of a point, by where it stood and how far it reached when last taken.
    float LiftAt(Vector3 point) const;
    /// The corners, on the ground plane, of the square about that reach.
    std::pair<Vector2, Vector2> ReachSquare() const;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RememberReach();

    float _radiusMultiplier = 1.0f;
    float _heightMultiplier = 1.0f;
    Curve _heightCurve = Curve::Linear(0.0f, -1.0f, 1.0f, 0.0f);  ///< Over the distance from the centre.

    // Taken once a frame, since every vertex of the fog asks.
    Vector3 _position;
    float _actualRadius = 0.0f;
};

}  // namespace switchback
