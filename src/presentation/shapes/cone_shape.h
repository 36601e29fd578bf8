#pragma once

#include "presentation/shapes/shape.h"

namespace switchback {

/// A sector that opens along the forward axis; with an inner radius, a sector of a ring.
class ConeShape : public Shape {
public:
    void Fields(FieldVisitor& field) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float innerRadius);

    /// Degrees, from edge to edge.
    float Angle() const { return _angle; }
    void SetAngle(float angle) { Change(_angle, Clamp(angle, 0.0f, FullTurn)); }

    bool DrawDirection() const { return _drawDirection; }
    void SetDrawDirection(bool drawDirection);

    /// A NaN leaves that measure as it is. Unlike the setters, this clamps nothing.
    void Set(float radius, float innerRadius, float angle);

    int VerticesLength() const override { return HasHole() ? 2 * ArcPoints() : ArcPoints() + 1; }
    int IndicesLength() const override { return 3 * (VerticesLength() - 2); }

protected:
    void OnCreate() override;
    void Draw(ShapeBuffers& buffers) override;

private:
    static constexpr float FullTurn = 360.0f;
    static constexpr float MinHoleRadius = 0.1f;
    /// The direction line reaches this far beyond both arcs.
    static constexpr float DirectionOverhang = 0.5f;

    bool HasHole() const { return _innerRadius >= MinHoleRadius; }
    int ArcPoints() const { return StepsAlong(2.0f * Pi * _radius * _angle / FullTurn, 2); }
    void AddArcPoint(ShapeBuffers& buffers, int index, float radius) const;
    void DrawSector(ShapeBuffers& buffers) const;
    void DrawRingSector(ShapeBuffers& buffers) const;
    void UpdateDirectionLine();

    float _radius = 4.0f;
    float _innerRadius = 0.0f;
    float _angle = 90.0f;
    bool _drawDirection = false;
    Ref<LineRenderer> _directionLineRenderer;
};

}  // namespace switchback
