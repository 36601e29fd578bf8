// The short forms in which content writes rectangles.

#include "engine/assets/fields.h"
#include "engine/widgets/rect_transform.h"

namespace switchback {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Equal min and max on an axis pin the rectangle to that fraction of the parent, and differing
// ones stretch it: "fill-top" runs from x 0 to 1 along the upper edge, since y is up.
constexpr NamedAnchor NamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-left", {0, 1}, {0, 1}},           {"top-right", {1, 1}, {1, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

constexpr std::string_view RectKeys[] = {"anchor", "pivot", "size", "at", "margin"};

/// Sets the offsets on the axes that stretch.
void SetMargin(RectTransform& rect, const Padding& margin) {
    Vector2 min = rect.OffsetMin();
    Vector2 max = rect.OffsetMax();
    for (const int axis : {0, 1}) {
        if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) {
            min[axis] = margin.Low()[axis];
            // Margins count inwards but offsets towards the upper right, hence the sign. With
            // anchors "fill" and a margin of 10, 20, 30, 40 the offsets are (10, 20) and (-30,
            // -40), which makes the size delta (-40, -60).
            max[axis] = -margin.High()[axis];
        }
    }
    // An axis that does not stretch gets its own offsets back, so its size and position stay.
    rect.SetOffsets(min, max);
}

void ReadAnchor(RectTransform& rect, const FieldReader& reader) {
    if (reader.IsText()) {
        const auto* named = std::find_if(std::begin(NamedAnchors), std::end(NamedAnchors),
                                         [&](const NamedAnchor& anchor) { return anchor.name == reader.Text(); });
        if (named == std::end(NamedAnchors)) {
            reader.Fail(fmt::format("\"{}\" is no anchor", reader.Text()));
        }
        rect.SetAnchors(named->min, named->max);
        // The pivot moves to the middle of the anchors, so "top-left" gives (0, 1) and "fill-top"
        // (0.5, 1). Anchors given as numbers leave the pivot alone.
        rect.SetPivot((named->min + named->max) / 2.0f);
    } else if (reader.Size() == 2) {
        rect.SetAnchors(reader.As<Vector2>(), reader.As<Vector2>());
    } else {
        const auto corners = reader.As<Vector4>();
        rect.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
    }
    // Clears the size delta on stretching axes, 100 by default, so that "fill" alone matches the
    // parent exactly.
    SetMargin(rect, {});
}

void ReadRectRecord(RectTransform& rect, const FieldReader& reader) {
    for (const std::string& key : reader.Keys()) {
        if (std::find(std::begin(RectKeys), std::end(RectKeys), key) == std::end(RectKeys)) {
            reader.Fail(fmt::format("a rect has no \"{}\"", key));
        }
    }
    // The order matters: the margin goes last because it applies to the axes that the anchors
    // stretch, and becomes a size and position by way of the pivot. On those axes it replaces
    // "size" and "at".
    if (const auto anchor = reader.Find("anchor")) {
        ReadAnchor(rect, *anchor);
    }
    if (const auto pivot = reader.Find("pivot")) {
        rect.SetPivot(pivot->As<Vector2>());
    }
    if (const auto size = reader.Find("size")) {
        rect.SetSizeDelta(size->As<Vector2>());
    }
    if (const auto at = reader.Find("at")) {
        rect.SetAnchoredPosition(at->As<Vector2>());
    }
    if (const auto margin = reader.Find("margin")) {
        SetMargin(rect, margin->As<Padding>());
    }
}

}  // namespace

void ReadField(Padding& padding, const FieldReader& reader) {
    if (reader.IsList() && reader.Size() == 2) {
        const auto sides = reader.As<Vector2>();
        // [8, 4] gives 8 at left and right, 4 at bottom and top.
        padding = {sides.x, sides.y, sides.x, sides.y};
    } else {
        const auto sides = reader.As<Vector4>();
        padding = {sides.x, sides.y, sides.z, sides.w};
    }
}

void ReadRect(SceneObject& object, const FieldReader& reader) {
    RectTransform* rect = RectTransform::Of(object);
    if (!rect) {
        const Vector3 position = object.GetTransform().LocalPosition();
        rect = object.Attach<RectTransform>().Get();
        // This is for z, which Settle takes over from the local position; x and y become the
        // offset from the anchors on the next line.
        rect->SetLocalPosition(position);
        rect->SetAnchoredPosition(Vector2(position));
    }

    if (reader.IsText()) {
        ReadAnchor(*rect, reader);
    } else if (reader.IsRecord()) {
        ReadRectRecord(*rect, reader);
    } else {
        rect->SetSizeDelta(reader.As<Vector2>());
    }
}

}  // namespace switchback
