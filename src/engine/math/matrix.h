#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"

namespace switchback {

/// Starts as the identity. Indexed as [column][row]; `a * b` applies `b` first.
using Matrix4 = glm::mat4;

/// Scales, then rotates, then translates.
Matrix4 ComposeMatrix(Vector3 translation, Quaternion rotation, Vector3 scale);

/// For matrices without projection.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}

/// Leaves the translation out.
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 v) {
    return Vector3(matrix * Vector4(v, 0.0f));
}

/// With the perspective divide; zero for a point in the plane of the eye.
Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point);

/// All zeros for a matrix that has no inverse.
Matrix4 Inverse(const Matrix4& matrix);

inline Vector3 TranslationOf(const Matrix4& matrix) {
    return Vector3(matrix[3]);
}
Quaternion RotationOf(const Matrix4& matrix);

/// A mirroring matrix gives a negative x.
Vector3 ScaleOf(const Matrix4& matrix);

// Both look along +z and map depth to -1..1.
Matrix4 PerspectiveMatrix(float verticalDegrees, float aspect, float nearDistance, float farDistance);
Matrix4 OrthographicMatrix(float left, float right, float bottom, float top, float nearDistance, float farDistance);

}  // namespace switchback
