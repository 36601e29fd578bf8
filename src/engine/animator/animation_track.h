#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/tweens/ease.h"

namespace switchback {

enum class AnimatedProperty { Position, Rotation, Scale, BlendShape, Operation };

/// One animated value of one object.
struct AnimationChannel {
    std::string object;  ///< The name of a descendant of the animated object; empty for that object itself.
    AnimatedProperty property = AnimatedProperty::Position;
    int blendShape = 0;
    std::string operation;  ///< A named operation of one of the object's components, which takes the number.

    friend bool operator==(const AnimationChannel&, const AnimationChannel&) = default;
};

/// The keys of one channel. Transform values are local; a rotation is a quaternion as (x, y, z, w); a number is in x.
struct AnimationTrack {
    AnimationChannel channel;
    std::vector<float> times;  ///< Seconds, ascending; at least one, and as many as `values`.
    std::vector<Vector4> values;
    std::optional<Ease> ease = Ease::Linear;  ///< From one key to the next; none holds each key until the next.

    Vector4 Sample(float time) const;
};

/// Interpolates two values of a property; rotations take the shorter way round.
Vector4 BlendValues(AnimatedProperty property, Vector4 from, Vector4 to, float t);

}  // namespace switchback
