/*
 * Builds tweens that move, turn, scale, punch and shake a transform. The plain ones hand a getter
 * and a setter to TweenProperty or TweenValue. Punch and shake instead work out a list of offsets
 * up front and give it to a SwingState, which adds the current offset to the value found when the
 * tween began. Both lists end at progress 1 with no offset, so the transform comes back to rest.
 */
#include "engine/tweens/transform_tweens.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/tweens/tween_state.h"

namespace switchback {
namespace {

/// Swings a vector of a transform through a list of offsets from the value it had at the start.
class SwingState : public TweenState {
public:
    using Getter = const Vector3& (Transform::*)() const;
    using Setter = void (Transform::*)(const Vector3&);

    // One leg of the motion, from the offset of the leg before to its own. The list must be in
    // rising order of endProgress, since OffsetAt takes the first leg that ends after the current
    // progress.
    struct Swing {
        float endProgress = 0.0f;
        Vector3 offset;
    };

    SwingState(const Ref<Transform>& transform, Getter get, Setter set, std::vector<Swing> swings, float duration)
        : TweenState(transform, duration), _transform(transform), _get(get), _set(set), _swings(std::move(swings)) {}

protected:
    // Read once, after the delay. Every later write is relative to this value, so offsets do not
    // pile up, but changes that other code makes to the same property meanwhile are overwritten.
    void Begin() override { _rest = std::invoke(_get, *_transform); }

    void Show(float seconds, Callbacks /*callbacks*/) override {
        std::invoke(_set, *_transform, _rest + OffsetAt(ProgressAt(seconds)));
    }

private:
    Vector3 OffsetAt(float progress) {
        Swing previous;
        for (const Swing& swing : _swings) {
            if (progress < swing.endProgress) {
                const float t = InverseLerp(previous.endProgress, swing.endProgress, progress);
                // The ease shapes each swing by itself, not the whole tween, so an ease that slows
                // at its end slows at every turning point.
                return LerpUnclamped(previous.offset, swing.offset, GetOptions().easing.Evaluate(t));
            }
            previous = swing;
        }
        // Reached at progress 1, where no swing ends later, so the last write is exactly the
        // resting value.
        return Vectors::Zero;
    }

    Ref<Transform> _transform;
    Getter _get;
    Setter _set;
    std::vector<Swing> _swings;
    Vector3 _rest;
};

/// At least one out and one back.
int SwingCount(int vibrations, float duration) {
    // Bounds the list, which OffsetAt searches from the front at each step. With 10 vibrations,
    // 0.5 seconds give 5 swings, while 0.1 seconds give 1, raised to 2.
    constexpr int MostSwings = 10000;
    return Clamp(SaturateToInt(static_cast<float>(vibrations) * duration), 2, MostSwings);
}

template <class Getter, class Setter>
ValueTween<float> TweenCoordinate(const Ref<Transform>& transform, Getter get, Setter set, Coordinate coordinate,
                                  float to, float duration) {
    const int index = static_cast<int>(coordinate);
    // Both lambdas capture by value, because the tween outlives this call.
    const auto read = [=] { return std::invoke(get, *transform)[index]; };
    const auto write = [=](float value) {
        // The vector is read afresh for each write, so tweens of different coordinates can run on
        // one transform without undoing each other.
        Vector3 position = std::invoke(get, *transform);
        position[index] = value;
        std::invoke(set, *transform, position);
    };
    return TweenValue(transform, read, write, to, duration);
}

}  // namespace

ValueTween<Vector3> TweenPosition(const Ref<Transform>& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

ValueTween<Vector3> TweenLocalPosition(const Ref<Transform>& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

ValueTween<float> TweenPosition(const Ref<Transform>& transform, Coordinate coordinate, float to, float duration) {
    return TweenCoordinate(transform, &Transform::Position, &Transform::SetPosition, coordinate, to, duration);
}

ValueTween<float> TweenLocalPosition(const Ref<Transform>& transform, Coordinate coordinate, float to, float duration) {
    return TweenCoordinate(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, coordinate, to,
                           duration);
}

ValueTween<Quaternion> TweenLocalRotation(const Ref<Transform>& transform, Quaternion to, float duration) {
    return TweenProperty(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

ValueTween<Vector3> TweenScale(const Ref<Transform>& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween PunchScale(const Ref<Transform>& transform, Vector3 amount, float duration, int vibrations, float elasticity) {
    const int count = SwingCount(vibrations, duration);
    const auto total = static_cast<float>(count);
    std::vector<SwingState::Swing> swings;
    for (int i = 0; i < count; ++i) {
        // Each swing is weaker than the one before and takes one share of the time more.
        const auto number = static_cast<float>(i + 1);
        // With 4 swings the strengths are 1, 0.75, 0.5 and 0. The last is forced to 0 so that the
        // scale returns to rest.
        const float strength = number == total ? 0.0f : 1.0f - static_cast<float>(i) / total;
        const float side = i % 2 == 0 ? 1.0f : -Clamp01(elasticity);
        // With 4 swings these ends are 0.1, 0.3, 0.6 and 1, so the swings take 1, 2, 3 and 4
        // tenths of the time.
        swings.push_back({number * (number + 1.0f) / (total * (total + 1.0f)), amount * strength * side});
    }
    return TweenState::Start(std::make_shared<SwingState>(transform, &Transform::LocalScale, &Transform::SetLocalScale,
                                                          std::move(swings), duration));
}

Tween ShakePosition(const Ref<Transform>& transform, Vector3 strength, float duration, int vibrations) {
    const int count = SwingCount(vibrations, duration);
    // Weighting the random direction by the strength before normalizing keeps it off axes without
    // strength: (0, 2, 0) gives a reach of 2 up or down. No part of a unit vector exceeds 1, so no
    // axis goes beyond its strength.
    const Vector3 reach = Normalized(Random::InsideUnitSphere() * Normalized(strength)) * strength;
    std::vector<SwingState::Swing> swings;
    for (int number = 1; number <= count; ++number) {
        const Vector3 offset = number % 2 == 0 ? -reach : reach;
        swings.push_back(
            {static_cast<float>(number) / static_cast<float>(count), number == count ? Vectors::Zero : offset});
    }
    // Linear replaces the default ease, so each swing runs at an even speed from one side to the
    // other.
    return TweenState::Start(std::make_shared<SwingState>(transform, &Transform::LocalPosition,
                                                          &Transform::SetLocalPosition, std::move(swings), duration))
        .Eased(Ease::Linear);
}

}  // namespace switchback
