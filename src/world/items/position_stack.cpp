/*
 * Turns a slot number into a cell and then into a local position. A zero count would divide by
 * zero here, which `CheckFields` rules out.
 */
#include "world/items/position_stack.h"

#include "engine/assets/fields.h"

namespace switchback {

void PositionStack::Fields(FieldVisitor& field) {
    field("_slotSize", _slotSize);
    field("_slotPivot", _slotPivot);
    field("_spacing", _spacing);
    field("_count", _count);
    field("_pivot", _pivot);
}

void PositionStack::CheckFields() const {
    if (std::min({_count.x, _count.y, _count.z}) < 1) {
        throw ContentError("_positionStack._count must be at least 1 along each axis");
    }
    // Saturating, so that huge counts cannot wrap round to a small product and pass.
    if (SaturatingMultiply(SaturatingMultiply(_count.x, _count.y), _count.z) > MostSlots) {
        throw ContentError(fmt::format("_positionStack._count must make no more than {} slots", MostSlots));
    }
}

// With a count of (2, 3, 4) a layer holds 8, so slot 13 has x = 5 / 4 = 1, y = 13 / 8 = 1 and z =
// 13 % 4 = 1.
Vector3Int PositionStack::GetIndexCoordinates(int i) const {
    return {i % SlotsPerLayer() / _count.z, i / SlotsPerLayer(), i % _count.z};
}

Vector3 PositionStack::GetLocalPosition(int i) const {
    return Stride() * Vector3(GetIndexCoordinates(i)) - _pivot * Size() + _slotSize * _slotPivot;
}

}  // namespace switchback
