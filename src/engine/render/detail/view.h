#pragma once

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"
#include "engine/render/detail/frustum.h"

namespace switchback {

/// How far the world sinks ahead of a pivot. The vertex shaders do the same sum.
struct Bend {
    Vector2 pivot;      ///< x and z.
    Vector2 direction;  ///< x and z, of unit length.
    float strength = 0.0f;

    float Drop(Vector3 point) const;

    /// A box around everything in `box`, bent or not.
    Bounds Widen(const Bounds& box) const;
    /// A close fit around everything in `box`, once bent.
    SlopedBox Around(const Bounds& box) const;
};

/// Where a camera stands and what it takes in, for one picture.
struct View {
    Vector3 eye;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    float nearDistance = 0.0f;
    float farDistance = 0.0f;
    Matrix4 projection;
    Matrix4 worldToClip;
    Frustum frustum;
    Bend bend;

    bool Sees(const Bounds& box) const { return frustum.Touches(bend.strength == 0.0f ? box : bend.Widen(box)); }

    /// The share of the picture's height that something of this size takes up at that place.
    float ScreenHeightOf(float size, Vector3 position) const;
};

}  // namespace switchback
