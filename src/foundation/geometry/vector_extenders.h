#pragma once

#include "engine/math/vector.h"

// `X`, `Y`, `Z` and `W` return the vector with that component replaced. The XZ conversions move between the ground
// plane and the world. `Round` goes to the nearest multiple of `precision`, halves to the even one.
namespace switchback {

namespace Vector2Extender {

constexpr Vector2 X(Vector2 v, float x) {
    return {x, v.y};
}
constexpr Vector2 Y(Vector2 v, float y) {
    return {v.x, y};
}
constexpr Vector3 ToVector3XZ(Vector2 v, float y = 0.0f) {
    return {v.x, y, v.y};
}
Vector2 Round(Vector2 v, float precision = 1.0f);
/// A random number from `range.x` to `range.y`, both included.
float GetRandom(Vector2 range);

}  // namespace Vector2Extender

namespace Vector2IntExtender {

constexpr Vector2Int X(Vector2Int v, int x) {
    return {x, v.y};
}
constexpr Vector2Int Y(Vector2Int v, int y) {
    return {v.x, y};
}
constexpr Vector3Int ToVector3XZ(Vector2Int v, int y = 0) {
    return {v.x, y, v.y};
}
/// A random number from `range.x` up to, but without, `range.y`.
int GetRandom(Vector2Int range);

}  // namespace Vector2IntExtender

namespace Vector3Extender {

constexpr Vector3 X(Vector3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vector3 Y(Vector3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vector3 Z(Vector3 v, float z) {
    return {v.x, v.y, z};
}
constexpr Vector2 ToVector2XZ(Vector3 v) {
    return {v.x, v.z};
}
Vector3 Round(Vector3 v, float precision = 1.0f);
void Deconstruct(Vector3 v, float& x, float& y, float& z);

}  // namespace Vector3Extender

namespace Vector3IntExtender {

constexpr Vector3Int X(Vector3Int v, int x) {
    return {x, v.y, v.z};
}
constexpr Vector3Int Y(Vector3Int v, int y) {
    return {v.x, y, v.z};
}
constexpr Vector3Int Z(Vector3Int v, int z) {
    return {v.x, v.y, z};
}
constexpr Vector2Int ToVector2XZ(Vector3Int v) {
    return {v.x, v.z};
}
void Deconstruct(Vector3Int v, int& x, int& y, int& z);

}  // namespace Vector3IntExtender

namespace Vector4Extender {

constexpr Vector4 X(Vector4 v, float x) {
    return {x, v.y, v.z, v.w};
}
constexpr Vector4 Y(Vector4 v, float y) {
    return {v.x, y, v.z, v.w};
}
constexpr Vector4 Z(Vector4 v, float z) {
    return {v.x, v.y, z, v.w};
}
constexpr Vector4 W(Vector4 v, float w) {
    return {v.x, v.y, v.z, w};
}
void Deconstruct(Vector4 v, float& x, float& y, float& z, float& w);

}  // namespace Vector4Extender

}  // namespace switchback
