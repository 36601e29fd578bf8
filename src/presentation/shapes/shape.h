#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace switchback {

class LineRenderer;
class Mesh;
class MeshRenderer;

/// Where a shape puts its geometry. All shapes share one, which grows to hold the largest.
struct ShapeBuffers {
    void AddTriangle(int a, int b, int c);

    std::vector<Vector3> Vertices;
    std::vector<std::vector<Vector3>> Borders;  ///< One for each outline, in the plane of its line renderer.
    std::vector<Vector2> UVs;
    std::vector<std::uint32_t> Indices;
};

/// A flat figure on its object's ground plane: a filled area, closed outlines, or both.
class Shape : public Component {
public:
    /// The buffers start with room for this many.
    static constexpr int MaxVertices = 1024;
    /// The outlines float this far above the fill.
    static constexpr float AltitudeShift = 0.01f;
    static constexpr std::string_view DirectionLine = "DirectionLine";
    /// The longest step along an arc.
    static constexpr float VerticesMaxDistance = 0.2f;

    void Fields(FieldVisitor& field) override;

    virtual int VerticesLength() const = 0;
    virtual int IndicesLength() const = 0;
    virtual int BordersLengthCount() const { return 1; }
    virtual int GetBordersLength(int /*index*/) const { return VerticesLength(); }

    /// None without a fill. Setting none does nothing.
    std::optional<Color> FillColor() const;
    void SetFillColor(std::optional<Color> color);

    /// The getter reads the first outline's material, while the setter tints the lines themselves; the two multiply.
    std::optional<Color> OutlineColor() const;
    void SetOutlineColor(std::optional<Color> color);

    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);

    /// Turns a point on the ground plane into the outlines' own space.
    Quaternion OutlineInverseRotation() const;

    void Redraw();

protected:
    /// A smaller change of a measure is not worth a redraw.
    static constexpr float Tolerance = 1e-6f;
    static constexpr float MinExtent = 0.01f;

    static bool Differs(float a, float b) { return std::abs(a - b) >= Tolerance; }
    static int StepsAlong(float arcLength, int atLeast);

    /// On the unit circle, anticlockwise from x as seen from above.
    static Vector3 PointOnCircle(float turns);

    /// Where a point on the unit circle lies on a texture that the circle fills.
    static Vector2 DiscUv(Vector3 direction) { return Vector2(direction.x, direction.z) * 0.5f + 0.5f; }

    void OnCreate() override;

    /// Appends to the buffers, which are empty.
    virtual void Draw(ShapeBuffers& buffers) = 0;

    /// Stores the value and redraws, unless the change is too small. True when it did.
    bool Change(float& measure, float value);

    /// Appends the points to an outline.
    void Trace(std::vector<Vector3>& border, std::span<const Vector3> points) const;

    Ref<LineRenderer> FindDirectionLine() const;

    /// Lays the line between two distances along the forward axis. It is made from the child "Outline" when missing.
    void ShowDirectionLine(Ref<LineRenderer>& line, float from, float to) const;
    void RemoveDirectionLine(Ref<LineRenderer>& line) const;

private:
    void SetUpOutline(LineRenderer& outline) const;
    void UploadFill(const ShapeBuffers& buffers);
    void UploadOutlines(const ShapeBuffers& buffers) const;
    Ref<LineRenderer> FirstOutline() const;

    float _outlineWidth = 0.15f;
    Ref<MeshRenderer> _meshFilter;  ///< Is given the fill's mesh; normally the same as `_meshRenderer`.
    Ref<MeshRenderer> _meshRenderer;
    std::vector<Ref<LineRenderer>> _lineRenderers;

    std::shared_ptr<Mesh> _mesh;
    bool _hasFill = false;
    bool _hasOutline = false;
};

}  // namespace switchback
