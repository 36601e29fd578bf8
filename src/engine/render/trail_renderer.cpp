/*
 * Records where the object has been and draws those points as a ribbon. OnLateFrame drops expired
 * points from the back of the deque and adds new ones at the front; Prepare gives each a width and
 * colour by its age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/detail/ribbon.h"
#include "engine/render/detail/view.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"

namespace switchback {

TrailRenderer::TrailRenderer() : Renderer("materials/sprite", false) {}

void TrailRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("lifetime", _lifetime);
    field("minSpacing", _minSpacing);
    field("width", _width);
    field("widthOverLife", _widthOverLife);
    field("colorOverLife", _colorOverLife);
    field("isEmitting", _isEmitting);
}

void TrailRenderer::Clear() {
    _points.clear();
    MarkChanged();
}

Geometry TrailRenderer::Prepare(const View& view) {
    std::vector<RibbonPoint> ribbon;
    const auto add = [&](const Point& point) {
        // Age as a fraction of the lifetime: 0.25 s out of 0.5 s gives 0.5.
        const float life = InverseLerp(0.0f, _lifetime, static_cast<float>(Time::Now() - point.time));
        ribbon.push_back({point.position, _width * _widthOverLife.Evaluate(life), _colorOverLife.Evaluate(life)});
    };
    // Joins the ribbon to the object's present position, which may not have been recorded yet
    // because of _minSpacing.
    if (_isEmitting) {
        add({GetTransform().Position(), Time::Now()});
    }
    std::ranges::for_each(_points, add);

    MeshData& strip = _strip.Edit();
    strip.Clear();
    AddRibbon(strip, ribbon, false, view.eye);
    // The points already hold past positions, so the object's own matrix would drag the old trail
    // along with it.
    return {&_strip, Matrix4(1.0f)};
}

void TrailRenderer::OnLateFrame() {
    // The oldest point is at the back, so the loop can stop at the first one still young enough.
    while (!_points.empty() && Time::Now() - _points.back().time > _lifetime) {
        _points.pop_back();
    }
    const Vector3 position = GetTransform().Position();
    if (_isEmitting && (_points.empty() || Distance(position, _points.front().position) > _minSpacing)) {
        _points.push_front({position, Time::Now()});
    }
    MarkChanged();
}

Bounds TrailRenderer::ComputeBounds() const {
    Bounds bounds{GetTransform().Position(), Vectors::Zero};
    for (const Point& point : _points) {
        bounds.Encapsulate(point.position);
    }
    bounds.size += std::abs(_width);
    return bounds;
}

}  // namespace switchback
