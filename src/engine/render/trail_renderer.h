#pragma once

#include <deque>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace switchback {

/// Draws a strip along the way that its object has lately come.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    void Fields(FieldVisitor& field) override;

    void Clear();

    Geometry Prepare(const View& view) override;

protected:
    void OnLateFrame() override;
    Bounds ComputeBounds() const override;

private:
    struct Point {
        Vector3 position;
        double time = 0.0;
    };

    float _lifetime = 0.5f;  ///< Seconds.
    float _minSpacing = 0.1f;
    float _width = 0.2f;
    Curve _widthOverLife = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Gradient _colorOverLife;
    bool _isEmitting = true;  ///< While false, the trail stays where it is and dies away.

    std::deque<Point> _points;  ///< The newest first.
    Mesh _strip;
};

}  // namespace switchback
