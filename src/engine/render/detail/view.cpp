/*
 * Works out how far a bent world sinks at a point, fits boxes around what is bent, and measures
 * how large things appear in the picture. Both box methods build on Drop, which grows with the
 * square of the distance ahead of the pivot and is 0 behind it.
 */
#include "engine/render/detail/view.h"

#include <algorithm>

namespace switchback {

float Bend::Drop(Vector3 point) const {
    const float ahead = std::max(Dot(Vector2(point.x, point.z) - pivot, direction), 0.0f);
    return strength * ahead * ahead;
}

// The corner farthest ahead sinks most. Moving the centre by half that drop and growing the height
// by all of it keeps the top in place.
Bounds Bend::Widen(const Bounds& box) const {
    const Vector3 toFarCorner(Sign(direction.x) * box.size.x * 0.5f, 0.0f, Sign(direction.y) * box.size.z * 0.5f);
    const float drop = Drop(box.center + toFarCorner);
    Bounds widened = box;
    widened.center.y -= drop * 0.5f;
    widened.size.y += std::abs(drop);
    return widened;
}

SlopedBox Bend::Around(const Bounds& box) const {
    const Vector3 ahead(direction.x, 0.0f, direction.y);
    const float reach = Dot(glm::abs(ahead), box.size) * 0.5f;
    const float nearDrop = Drop(box.center - ahead * reach);
    const float farDrop = Drop(box.center + ahead * reach);

    // The curve is taken for a straight slope between the box's two ends, and the box is given room for the difference.
    const float bulge = strength * reach * reach;
    // With strength 0.01 and ends 10 and 30 ahead, the drops are 1 and 9. Halfway, the slope sinks
    // by 5 but the curve by 4, which is the bulge of 1, so the centre sinks by 4.5.
    return {
        {box.center + Vectors::Down * (nearDrop + farDrop - bulge) * 0.5f, box.size + Vectors::Up * std::abs(bulge)},
        direction * (nearDrop - farDrop) / std::max(2.0f * reach, NegligibleLength)};
}

float View::ScreenHeightOf(float size, Vector3 position) const {
    const float depth = (worldToClip * Vector4(position, 1.0f)).w;
    return size * projection[1][1] * 0.5f / std::max(depth, NegligibleLength);
}

}  // namespace switchback
