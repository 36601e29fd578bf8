/*
 * Composes transformation matrices, takes them apart again and builds left-handed projections.
 */
#include "engine/math/matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace switchback {

Matrix4 ComposeMatrix(Vector3 translation, Quaternion rotation, Vector3 scale) {
    // The columns are the rotated axes, so scaling each column applies the scale before the
    // rotation.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(translation, 1.0f)};
}

Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 projected = matrix * Vector4(point, 1.0f);
    return projected.w == 0.0f ? Vectors::Zero : Vector3(projected) / projected.w;
}

Matrix4 Inverse(const Matrix4& matrix) {
    // `isnormal` turns away zero, subnormal, infinite and NaN determinants. A uniform scale of
    // 1e-13 has a determinant near 1e-39 and so counts as having no inverse.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0.0f);
}

Quaternion RotationOf(const Matrix4& matrix) {
    return LookRotation(Vector3(matrix[2]), Vector3(matrix[1]));
}

Vector3 ScaleOf(const Matrix4& matrix) {
    const Vector3 x(matrix[0]);
    const Vector3 y(matrix[1]);
    const Vector3 z(matrix[2]);
    // A negative triple product means mirroring, which is booked on x whichever axis was flipped:
    // scale (1, -1, 1) reads as (-1, 1, 1), and `RotationOf` supplies the matching half turn.
    return {Length(x) * Sign(Dot(Cross(x, y), z)), Length(y), Length(z)};
}

Matrix4 PerspectiveMatrix(float verticalDegrees, float aspect, float nearDistance, float farDistance) {
    return glm::perspectiveLH_NO(verticalDegrees * DegreesToRadians, aspect, nearDistance, farDistance);
}

Matrix4 OrthographicMatrix(float left, float right, float bottom, float top, float nearDistance, float farDistance) {
    return glm::orthoLH_NO(left, right, bottom, top, nearDistance, farDistance);
}

}  // namespace switchback
