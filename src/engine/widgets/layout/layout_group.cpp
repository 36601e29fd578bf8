/*
 * Measures the members of a group, gathers them into tracks and places them, one axis at a time. A
 * track is a column on axis 0 and a row on axis 1. `PreferredSize` stops after measuring, while
 * `PlaceChildren` goes on to share out spare room and to write each member's anchors, length and
 * position. No measurements are kept between calls, so both start from the current members and
 * settings.
 */
#include "engine/widgets/layout/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/layout/size_fitter.h"

namespace switchback {
namespace {

// A member with a fitter on this axis keeps the length that it prefers, even where the group would
// otherwise fill the track.
bool FitsItself(const RectTransform& rect, int axis) {
    const SizeFitter* fitter = FindEnabled<SizeFitter>(rect.Owner());
    return fitter && fitter->Fits(axis);
}

/// Puts the rectangle's lower edge on one axis `start` away from its parent's.
void PlaceOnAxis(RectTransform& rect, int axis, float start, float length) {
    const auto with = [axis](Vector2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    // With both anchors at 0 the position counts from the parent's lower edge. `with` changes a
    // copy, so the other axis keeps its values.
    rect.SetAnchors(with(rect.AnchorMin(), 0.0f), with(rect.AnchorMax(), 0.0f));
    rect.SetLength(axis, length);
    // The position is that of the pivot: a start of 10, a length of 40 and a pivot of 0.5 give 30.
    rect.SetAnchoredPosition(with(rect.AnchoredPosition(), start + length * rect.Pivot()[axis]));
}

}  // namespace

void LayoutGroup::Fields(FieldVisitor& field) {
    LayoutWidget::Fields(field);
    field("direction", _direction);
    field("columns", _columns);
    field("padding", _padding);
    field("spacing", _spacing);
    field("align", _align);
    field("childWidth", _childWidth);
    field("childHeight", _childHeight);
}

float LayoutGroup::PreferredSize(int axis) const {
    // A group without members prefers just its padding.
    return _padding.Low()[axis] + TotalLength(MeasureTracks(Members(), axis)) + _padding.High()[axis];
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        const SceneObject& child = GetTransform().Child(i).Owner();
        const LayoutElement* element = FindEnabled<LayoutElement>(child);
        RectTransform* rect = RectTransform::Of(child);
        // Inactive and ignored children are left out before tracks are numbered, so they leave no
        // gap.
        if (rect && child.IsActiveInHierarchy() && !(element && element->IsIgnored())) {
            members.push_back(rect);
        }
    }
    return members;
}

void LayoutGroup::PlaceChildren(int axis) const {
    const std::vector<RectTransform*> members = Members();
    std::vector<Track> tracks = MeasureTracks(members, axis);
    // Padding wider than the rectangle leaves no room, not a negative amount.
    const float room = std::max(_padding.Inset(GetRectTransform().LocalRect()).Size()[axis], 0.0f);
    ShareRoom(tracks, room, axis);

    std::vector<float> starts(tracks.size());
    // With padding 10, room 100, tracks of 60 and an alignment of 0.5, the first track starts at
    // 30. Tracks longer than the room make the difference negative and spill over by the same
    // alignment.
    float next = _padding.Low()[axis] + (room - TotalLength(tracks)) * _align[axis];
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Rows count from the top, and y from the bottom.
        const std::size_t track = axis == 0 ? i : tracks.size() - 1 - i;
        starts[track] = next;
        next += tracks[track].length + _spacing;
    }

    for (std::size_t i = 0; i < members.size(); ++i) {
        RectTransform& member = *members[i];
        const std::size_t track = TrackIndex(i, axis);
        const bool fills =
            (Sizing(axis) == ChildSize::Fill || Flexibility(member, axis) > 0.0f) && !FitsItself(member, axis);
        const float length = fills ? tracks[track].length : WantedLength(member, axis);
        // A member shorter than its track is aligned within it: 30 in a track of 50 at 0.5 sits 10
        // past the start.
        PlaceOnAxis(member, axis, starts[track] + (tracks[track].length - length) * _align[axis], length);
    }
}

std::size_t LayoutGroup::TrackIndex(std::size_t member, int axis) const {
    // In a row each member has a column of its own, and all share one row.
    if (_direction == LayoutDirection::Row) {
        return axis == 0 ? member : 0;
    }
    // At least one column keeps the division valid. With three columns, member 4 lands in column 1
    // of row 1.
    const auto columns = static_cast<std::size_t>(std::max(_columns, 1));
    return axis == 0 ? member % columns : member / columns;
}

std::vector<LayoutGroup::Track> LayoutGroup::MeasureTracks(const std::vector<RectTransform*>& members, int axis) const {
    // A grid has all its columns even when members are too few to fill them, so two members in
    // three columns do not widen. Otherwise tracks appear as members need them.
    const bool isGridWidth = _direction == LayoutDirection::Column && axis == 0;
    std::vector<Track> tracks(isGridWidth ? std::max(_columns, 1) : 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        tracks.resize(std::max(tracks.size(), TrackIndex(i, axis) + 1));
        Track& track = tracks[TrackIndex(i, axis)];
        // A track is as long as its longest member and as flexible as its most flexible one.
        track.length = std::max(track.length, WantedLength(*members[i], axis));
        track.flexibility = std::max(track.flexibility, Flexibility(*members[i], axis));
    }
    return tracks;
}

float LayoutGroup::TotalLength(const std::vector<Track>& tracks) const {
    // Starting at minus one spacing cancels the gap after the last track: lengths 10 and 20 with
    // spacing 5 give 35.
    float total = tracks.empty() ? 0.0f : -_spacing;
    for (const Track& track : tracks) {
        total += track.length + _spacing;
    }
    return total;
}

void LayoutGroup::ShareRoom(std::vector<Track>& tracks, float room, int axis) const {
    float totalFlexibility = 0.0f;
    for (Track& track : tracks) {
        // Measured lengths are dropped so that the shares come out equal: two tracks in a room of
        // 100 with spacing 10 get 45 each.
        if (Sizing(axis) == ChildSize::Fill) {
            track = {.length = 0.0f, .flexibility = 1.0f};
        }
        totalFlexibility += track.flexibility;
    }
    const float spare = room - TotalLength(tracks);
    // Tracks only grow here; when they exceed the room they keep their lengths. Spare room of 60
    // with flexibilities 1 and 2 is split into 20 and 40.
    if (totalFlexibility > 0.0f && spare > 0.0f) {
        for (Track& track : tracks) {
            track.length += spare * track.flexibility / totalFlexibility;
        }
    }
}

float LayoutGroup::WantedLength(const RectTransform& member, int axis) const {
    const LayoutElement* element = FindEnabled<LayoutElement>(member.Owner());
    // A flexible member is measured by its preference and not its current size, because that size
    // may already include a share from an earlier layout and would stop the track from shrinking
    // back.
    const bool statesLength = element && (element->Preferred()[axis] >= 0.0f || Flexibility(member, axis) > 0.0f);
    const bool keepsSize = Sizing(axis) == ChildSize::Keep && !statesLength && !FitsItself(member, axis);
    return keepsSize ? member.Size()[axis] : Layout::PreferredSize(member, axis);
}

float LayoutGroup::Flexibility(const RectTransform& member, int axis) const {
    const LayoutElement* element = FindEnabled<LayoutElement>(member.Owner());
    // Flexibility counts along the group alone: the width in a row, the height in a column.
    const bool isAlong = (axis == 0) == (_direction == LayoutDirection::Row);
    return element && isAlong ? element->Flexibility() : 0.0f;
}

}  // namespace switchback
