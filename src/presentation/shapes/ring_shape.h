#pragma once

#include "presentation/shapes/shape.h"

namespace switchback {

/// A band around a circle. The first outline is its inner edge and the second its outer edge.
class RingShape : public Shape {
public:
    static constexpr float MaxRadius = 16.0f;

    void Fields(FieldVisitor& field) override;

    /// To the middle of the band.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    float Width() const { return _width; }
    void SetWidth(float width) { Change(_width, std::max(width, MinExtent)); }

    float InnerRadius() const { return _radius - _width * 0.5f; }
    float OuterRadius() const { return _radius + _width * 0.5f; }

    void Set(float radius, float width);

    int VerticesLength() const override { return 3 * Steps() + 2; }
    int IndicesLength() const override { return 3 * (VerticesLength() - 2); }
    int BordersLengthCount() const override { return 2; }
    int GetBordersLength(int index) const override { return index == 0 ? Steps() : 2 * Steps(); }

protected:
    void Draw(ShapeBuffers& buffers) override;

private:
    int Steps() const { return StepsAlong(2.0f * Pi * OuterRadius(), 3); }

    float _radius = 1.0f;
    float _width = 0.3f;
};

}  // namespace switchback
