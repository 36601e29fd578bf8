/*
 * Turns a tween's linear progress into an eased one. Easing::Evaluate settles both ends itself and
 * then picks a curve by the stored ease, so the curves need only hold strictly between 0 and 1.
 * The factories keep the amplitude and the number of passes in the range that the curves rely on.
 * Results can leave 0..1 on the way, as Back and Elastic do.
 */
#include "engine/tweens/ease.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace switchback {
namespace {

float In(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
float Out(float t, int power) {
    return 1.0f - In(1.0f - t, power);
}
float InOut(float t, int power) {
    return t < 0.5f ? In(2.0f * t, power) / 2.0f : 0.5f + Out(2.0f * t - 1.0f, power) / 2.0f;
}

// Falls from 1 to 2^-10, about 0.001, and not to 0, so the exponential eases meet their ends only
// through the early returns in Evaluate.
float Decay(float t) {
    return std::exp2(-10.0f * t);
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + u * u * ((TenPercentOvershoot + 1.0f) * u + TenPercentOvershoot);
}

/// A fall that lasts one unit of time, then three hops, each half as long as the one before.
float Bounce(float t) {
    // The fall and the hops of 1, 0.5 and 0.25 add up to 2.75. At t = 0.5 the time is 1.375,
    // within the hop around 1.5, which gives 1 - 0.25 + 0.0156, about 0.766.
    float time = t * 2.75f;
    float apex = 0.0f;
    float halfHop = 1.0f;
    for (int hop = 0; hop < 3 && time > apex + halfHop; ++hop) {
        apex += halfHop * 1.5f;
        halfHop /= 2.0f;
    }
    return 1.0f - halfHop * halfHop + (time - apex) * (time - apex);
}

}  // namespace

Easing Easing::OutElastic(float amplitude, float period) {
    Easing easing(Ease::OutElastic);
    // Elastic takes the arcsine of 1 / amplitude, which is defined only from 1 up.
    easing._amplitude = std::max(amplitude, 1.0f);
    easing._period = period;
    return easing;
}

Easing Easing::Flash(int passes) {
    Easing easing(Ease::Flash);
    // A negative odd count would make Evaluate end at -1.
    easing._passes = std::max(passes, 1);
    return easing;
}

Easing Easing::InOutFlash(int passes) {
    Easing easing = Flash(passes);
    easing._ease = Ease::InOutFlash;
    return easing;
}

float Easing::Evaluate(float progress, float duration) const {
    if (progress <= 0.0f) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        // An even number of passes ends at 0. Eases without passes keep the default of 1 and end
        // at 1.
        return static_cast<float>(_passes % 2);
    }
    const float t = progress;
    switch (_ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * Pi)) / 2.0f;
        case Ease::InQuad:
            return In(t, 2);
        case Ease::OutQuad:
            return Out(t, 2);
        case Ease::InOutQuad:
            return InOut(t, 2);
        case Ease::InCubic:
            return In(t, 3);
        case Ease::OutCubic:
            return Out(t, 3);
        case Ease::InOutCubic:
            return InOut(t, 3);
        case Ease::InQuart:
            return In(t, 4);
        case Ease::OutQuart:
            return Out(t, 4);
        case Ease::InOutQuart:
            return InOut(t, 4);
        case Ease::InQuint:
            return In(t, 5);
        case Ease::OutQuint:
            return Out(t, 5);
        case Ease::InOutQuint:
            return InOut(t, 5);
        case Ease::InExpo:
            return Decay(1.0f - t);
        case Ease::OutExpo:
            return 1.0f - Decay(t);
        case Ease::OutBack:
            return Back(t);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::OutElastic:
            return Elastic(t, duration);
        case Ease::Flash:
            return PingPong(t * static_cast<float>(_passes), 1.0f);
        case Ease::InOutFlash:
            return InOut(PingPong(t * static_cast<float>(_passes), 1.0f), 2);
    }
    return t;
}

float Easing::Elastic(float t, float duration) const {
    constexpr float UsualPeriodShare = 0.3f;
    // A period above 0 is in seconds: a duration of 2 with a period of 0.5 makes 4 swings.
    const float swings = _period > 0.0f ? t * duration / _period : t / UsualPeriodShare;
    // The phase makes the first swing leave from exactly 0.
    const float phase = std::asin(1.0f / _amplitude);
    return 1.0f + _amplitude * Decay(t) * std::sin(2.0f * Pi * swings - phase);
}

}  // namespace switchback
