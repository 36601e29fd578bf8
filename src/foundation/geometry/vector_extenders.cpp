/*
 * Rounds vectors by component, draws random numbers from a range held in a vector, and unpacks
 * vectors into separate variables. The larger forms reuse the smaller ones, so a change to the
 * `Vector2` rounding also reaches x and y of a `Vector3`.
 */
#include "foundation/geometry/vector_extenders.h"

#include "engine/math/random.h"
#include "foundation/numbers/number_extenders.h"

namespace switchback {

Vector2 Vector2Extender::Round(Vector2 v, float precision) {
    return {SingleExtender::Round(v.x, precision), SingleExtender::Round(v.y, precision)};
}

float Vector2Extender::GetRandom(Vector2 range) {
    return Random::Range(range.x, range.y);
}

int Vector2IntExtender::GetRandom(Vector2Int range) {
    // Both arguments are integers, which selects the integer draw: (0, 3) can give 0, 1 or 2.
    return Random::Range(range.x, range.y);
}

Vector3 Vector3Extender::Round(Vector3 v, float precision) {
    return {Vector2Extender::Round(Vector2(v), precision), SingleExtender::Round(v.z, precision)};
}

void Vector3Extender::Deconstruct(Vector3 v, float& x, float& y, float& z) {
    x = v.x;
    y = v.y;
    z = v.z;
}

void Vector3IntExtender::Deconstruct(Vector3Int v, int& x, int& y, int& z) {
    x = v.x;
    y = v.y;
    z = v.z;
}

void Vector4Extender::Deconstruct(Vector4 v, float& x, float& y, float& z, float& w) {
    Vector3Extender::Deconstruct(Vector3(v), x, y, z);
    w = v.w;
}

}  // namespace switchback
