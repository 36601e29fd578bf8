/*
 * Turns the geometry of a concrete shape into a fill mesh and outlines. OnCreate notes which of
 * the two the shape has, sets them up and draws once; from then on a changed measure leads to
 * Redraw, which empties the shared ShapeBuffers, lets the subclass fill them in Draw and uploads
 * the result. Outlines lie turned onto the ground, so their points have to be given in the
 * outline's own space. The direction line is a separate child object, found by its name.
 */
#include "presentation/shapes/shape.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene.h"

namespace switchback {

namespace {

constexpr std::string_view OutlineName = "Outline";

/// Lays a line renderer's x-y plane on the ground.
constexpr Vector3 OutlineAngles{90.0f, 0.0f, 0.0f};

void TakeOutOfShadows(Renderer& renderer) {
    renderer.SetCastsShadows(false);
    renderer.SetReceivesShadows(false);
}

std::optional<Color> OwnColorOf(const Ref<Renderer>& renderer) {
    // The shared material is checked first, so a renderer without one gives no colour.
    return renderer && renderer->SharedMaterial() ? std::optional(renderer->OwnMaterial().MainColor()) : std::nullopt;
}

// The buffers are shared between shapes and emptied here for each redraw, so what Draw puts in
// them has to be uploaded or copied before another shape redraws.
ShapeBuffers& EmptyBuffersFor(const Shape& shape) {
    ShapeBuffers& buffers = PerEngine<ShapeBuffers>();
    const auto makeRoom = [](auto& buffer, int length) {
        buffer.clear();
        buffer.reserve(static_cast<std::size_t>(std::max(length, Shape::MaxVertices)));
    };
    makeRoom(buffers.Vertices, shape.VerticesLength());
    makeRoom(buffers.UVs, shape.VerticesLength());
    makeRoom(buffers.Indices, shape.IndicesLength());
    // The list of borders grows but doesn't shrink. After a ring, a circle still finds a second
    // border, which stays empty, and GetBordersLength is asked about an index beyond the circle's
    // own count.
    buffers.Borders.resize(std::max(buffers.Borders.size(), static_cast<std::size_t>(shape.BordersLengthCount())));
    for (int i = 0; std::vector<Vector3> & border : buffers.Borders) {
        makeRoom(border, shape.GetBordersLength(i++));
    }
    return buffers;
}

}  // namespace

void ShapeBuffers::AddTriangle(int a, int b, int c) {
    for (const int corner : {a, b, c}) {
        Indices.push_back(static_cast<std::uint32_t>(corner));
    }
}

void Shape::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_outlineWidth", _outlineWidth);
    field("_meshFilter", _meshFilter);
    field("_meshRenderer", _meshRenderer);
    field("_lineRenderers", _lineRenderers);
}

std::optional<Color> Shape::FillColor() const {
    return _hasFill ? OwnColorOf(_meshRenderer) : std::nullopt;
}

void Shape::SetFillColor(std::optional<Color> color) {
    // Passing no colour changes nothing, and neither does a colour for a shape without a fill.
    if (color && FillColor()) {
        _meshRenderer->OwnMaterial().SetMainColor(*color);
    }
}

std::optional<Color> Shape::OutlineColor() const {
    return OwnColorOf(FirstOutline());
}

void Shape::SetOutlineColor(std::optional<Color> color) {
    for (const Ref<LineRenderer>& outline : _lineRenderers) {
        if (color && outline) {
            outline->SetColors(*color, *color);
        }
    }
}

void Shape::SetOutlineWidth(float width) {
    _outlineWidth = width;
    for (const Ref<LineRenderer>& outline : _lineRenderers) {
        if (outline) {
            outline->SetWidth(width);
        }
    }
}

// Undoes the turn that SetUpOutline gives the outlines. The first live outline speaks for the
// others, which holds as long as they share the same angles.
Quaternion Shape::OutlineInverseRotation() const {
    const Ref<LineRenderer> outline = FirstOutline();
    return outline ? Inverse(outline->GetTransform().LocalRotation()) : IdentityRotation;
}

void Shape::Redraw() {
    // OnCreate sets these flags, so a shape with neither part skips the work of drawing.
    if (!_hasFill && !_hasOutline) {
        return;
    }
    ShapeBuffers& buffers = EmptyBuffersFor(*this);
    Draw(buffers);
    // Checked again, since either renderer or filter may have been destroyed after OnCreate.
    if (_hasFill && _meshFilter && _meshRenderer) {
        UploadFill(buffers);
    }
    UploadOutlines(buffers);
}

int Shape::StepsAlong(float arcLength, int atLeast) {
    // Beyond this, the counts of a shape's indices would no longer fit an int.
    constexpr int MaxSteps = 1 << 20;
    // Rounding up keeps a step no longer than VerticesMaxDistance until the upper limit applies.
    // An arc of length 0 still gets atLeast steps.
    return Clamp(SaturateToInt(std::ceil(arcLength / VerticesMaxDistance)), atLeast, MaxSteps);
}

Vector3 Shape::PointOnCircle(float turns) {
    // Starts at +x and heads for +z: a quarter turn gives (0, 0, 1).
    return {std::cos(2.0f * Pi * turns), 0.0f, std::sin(2.0f * Pi * turns)};
}

void Shape::OnCreate() {
    _hasFill = _meshFilter && _meshRenderer;
    _hasOutline = !_lineRenderers.empty();
    if (_hasFill) {
        TakeOutOfShadows(*_meshRenderer);
        _mesh = std::make_shared<Mesh>();
    }
    for (const Ref<LineRenderer>& outline : _lineRenderers) {
        if (outline) {
            // Has to come before Redraw, because Trace reads the rotation that is set here.
            SetUpOutline(*outline);
        }
    }
    Redraw();
}

// Stores and redraws only when the value differs, and tells the caller whether it did.
bool Shape::Change(float& measure, float value) {
    if (!Differs(measure, value)) {
        return false;
    }
    measure = value;
    Redraw();
    return true;
}

void Shape::Trace(std::vector<Vector3>& border, std::span<const Vector3> points) const {
    const Quaternion toOutline = OutlineInverseRotation();
    for (const Vector3& point : points) {
        border.push_back(toOutline * point);
    }
}

Ref<LineRenderer> Shape::FindDirectionLine() const {
    const Ref<SceneObject> child = Owner().FindChild(DirectionLine);
    return child ? child->Find<LineRenderer>() : nullptr;
}

void Shape::ShowDirectionLine(Ref<LineRenderer>& line, float from, float to) const {
    if (!line) {
        line = FindDirectionLine();
    }
    // With no line to reuse, the object's outline child serves as the pattern for a new one. If
    // that is missing too, no line is shown.
    if (const Ref<SceneObject> outline = line ? nullptr : Owner().FindChild(OutlineName);
        outline && outline->Find<LineRenderer>()) {
        line = MakeCopy(outline->Find<LineRenderer>(), {.parent = GetTransform()});
        // The name is what lets FindDirectionLine find the copy later.
        line->Owner().SetName(std::string(DirectionLine));
    }
    if (line) {
        // The line lies on its back like the outlines, so that its up is the shape's forward.
        line->SetPoints({GetTransform().Up() * from, GetTransform().Up() * to});
    }
}

void Shape::RemoveDirectionLine(Ref<LineRenderer>& line) const {
    // Looks the line up by name when the reference is empty, and destroys its whole child object,
    // not just the renderer.
    if (const Ref<LineRenderer> removed = line ? line : FindDirectionLine()) {
        DestroyNow(removed->Owner());
    }
    line = nullptr;
}

void Shape::SetUpOutline(LineRenderer& outline) const {
    outline.GetTransform().SetLocalEulerAngles(OutlineAngles);
    // Lifts the outline off the plane of the fill, whose vertices lie at height 0.
    outline.GetTransform().SetLocalPosition(Vectors::Up * AltitudeShift);
    // The renderer joins the last point to the first, so borders don't repeat their starting
    // point.
    outline.SetClosed(true);
    outline.SetUsesWorldSpace(false);
    outline.SetAlignment(LineAlignment::Transform);
    outline.SetWidth(_outlineWidth);
    TakeOutOfShadows(outline);
}

void Shape::UploadFill(const ShapeBuffers& buffers) {
    // Without a material the geometry isn't refreshed, though the mesh is still handed to the
    // filter.
    if (!_meshRenderer->SharedMaterials().empty()) {
        MeshData& fill = _mesh->Edit();
        fill.positions = buffers.Vertices;
        fill.indices = buffers.Indices;
        fill.uvs = buffers.UVs;
        fill.ComputeNormals();
    }
    _meshFilter->SetMesh(_mesh);
}

void Shape::UploadOutlines(const ShapeBuffers& buffers) const {
    for (std::size_t i = 0; i < _lineRenderers.size(); ++i) {
        const Ref<LineRenderer>& outline = _lineRenderers[i];
        if (outline && !outline->SharedMaterials().empty()) {
            // An outline with no border of its own gets an empty list, which clears any points it
            // had.
            outline->SetPoints(i < buffers.Borders.size() ? buffers.Borders[i] : std::vector<Vector3>());
        }
    }
}

Ref<LineRenderer> Shape::FirstOutline() const {
    // Skips references whose renderer is unset or already destroyed.
    const auto first = std::ranges::find_if(_lineRenderers, &Ref<LineRenderer>::IsAlive);
    return first == _lineRenderers.end() ? nullptr : *first;
}

}  // namespace switchback
