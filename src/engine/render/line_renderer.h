#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace switchback {

enum class LineAlignment {
    View,       ///< Turned towards the camera.
    Transform,  ///< Flat in the object's own x-y plane.
};

/// Draws a strip through a list of points. Its width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    void Fields(FieldVisitor& field) override;

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);

    void SetWidth(float width);

    void SetColors(const Color& start, const Color& end);

    /// Whether the last point is joined to the first.
    void SetClosed(bool isClosed) { _isClosed = isClosed; }

    /// Whether the points are places in the world rather than on the object.
    void SetUsesWorldSpace(bool usesWorldSpace);

    void SetAlignment(LineAlignment alignment) { _alignment = alignment; }

    Geometry Prepare(const View& view) override;

protected:
    Bounds ComputeBounds() const override;

private:
    Matrix4 PointsToWorld() const;

    std::vector<Vector3> _points;
    float _width = 0.1f;
    Color _startColor = Colors::White;
    Color _endColor = Colors::White;
    bool _isClosed = false;
    bool _usesWorldSpace = false;
    LineAlignment _alignment = LineAlignment::View;

    Mesh _strip;
};

}  // namespace switchback
