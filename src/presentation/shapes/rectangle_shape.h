#pragma once

#include "presentation/shapes/shape.h"

namespace switchback {

/// Its length runs along the forward axis.
class RectangleShape : public Shape {
public:
    void Fields(FieldVisitor& field) override;

    float Length() const { return _length; }
    void SetLength(float length) { Change(_length, length); }

    float Width() const { return _width; }
    void SetWidth(float width) { Change(_width, width); }

    /// Whether the object is at the middle of the rear edge rather than at the centre.
    bool CenterOnEdge() const { return _centerOnEdge; }
    void SetCenterOnEdge(bool centerOnEdge) { Set(_length, _width, centerOnEdge); }

    bool DrawDirection() const { return _drawDirection; }
    void SetDrawDirection(bool drawDirection);

    void Set(float length, float width) { Set(length, width, _centerOnEdge); }
    void Set(float length, float width, bool centerOnEdge);

    int VerticesLength() const override { return 4; }
    int IndicesLength() const override { return 6; }

protected:
    void Draw(ShapeBuffers& buffers) override;

private:
    void UpdateDirectionLine();

    float _length = 4.0f;
    float _width = 1.0f;
    bool _centerOnEdge = false;
    bool _drawDirection = false;
    Ref<LineRenderer> _directionLineRenderer;
};

}  // namespace switchback
