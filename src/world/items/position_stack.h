#pragma once

#include "engine/math/vector.h"

namespace switchback {

class FieldVisitor;

/// A box of slots. They fill along z, then along x, then upwards.
class PositionStack {
public:
    void Fields(FieldVisitor& field);
    /// Refuses a box without slots, or with absurdly many.
    void CheckFields() const;

    Vector3Int Count() const { return _count; }
    int Capacity() const { return SlotsPerLayer() * _count.y; }
    int SlotsPerLayer() const { return _count.x * _count.z; }
    Vector3 Size() const { return Stride() * Vector3(_count) - _spacing; }

    /// An index beyond the capacity lies in a layer above the box.
    Vector3Int GetIndexCoordinates(int i) const;
    Vector3 GetLocalPosition(int i) const;

private:
    static constexpr int MostSlots = 100'000;

    Vector3 Stride() const { return _slotSize + _spacing; }

    Vector3 _slotSize{0.75f, 0.25f, 0.4f};
    Vector3 _slotPivot{0.5f, 0.0f, 0.5f};  ///< Where in its slot an item sits, as a fraction of the slot.
    Vector3 _spacing{0.1f, 0.0f, 0.1f};
    Vector3Int _count{1, 1, 1};
    Vector3 _pivot;  ///< The point of the box that lies at the origin, as a fraction of the box.
};

}  // namespace switchback
