#pragma once

#include <vector>

#include "engine/widgets/layout/layout_widget.h"

namespace switchback {

enum class LayoutDirection { Row, Column };

/// How a group sizes its children on one axis.
enum class ChildSize {
    Keep,       ///< As they are, unless a `LayoutElement` or `SizeFitter` on them says otherwise.
    Preferred,  ///< As their content asks.
    Fill,       ///< Across the group, its whole breadth; along it, equal shares of its length.
};

/// Lines up its active children, left to right or top to bottom. With several columns, a column becomes a grid that is
/// filled row by row.
class LayoutGroup : public LayoutWidget, public LayoutContent {
public:
    void Fields(FieldVisitor& field) override;

    float PreferredSize(int axis) const override;

    /// The children that it places. Good only until the hierarchy changes.
    std::vector<RectTransform*> Members() const;
    void PlaceChildren(int axis) const;

private:
    /// A row or a column of the grid that the members form.
    struct Track {
        float length = 0.0f;
        float flexibility = 0.0f;
    };

    std::size_t TrackIndex(std::size_t member, int axis) const;
    std::vector<Track> MeasureTracks(const std::vector<RectTransform*>& members, int axis) const;
    float TotalLength(const std::vector<Track>& tracks) const;
    void ShareRoom(std::vector<Track>& tracks, float room, int axis) const;
    float WantedLength(const RectTransform& member, int axis) const;
    float Flexibility(const RectTransform& member, int axis) const;
    ChildSize Sizing(int axis) const { return axis == 0 ? _childWidth : _childHeight; }

    LayoutDirection _direction = LayoutDirection::Column;
    int _columns = 1;
    Padding _padding;
    float _spacing = 0.0f;
    Vector2 _align{0.5f, 0.5f};  ///< Where the children sit when there is room to spare: (0, 0) is bottom left.
    ChildSize _childWidth = ChildSize::Keep;
    ChildSize _childHeight = ChildSize::Keep;
};

}  // namespace switchback
