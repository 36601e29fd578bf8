#pragma once

#include <vector>

namespace switchback {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    /// Value per unit of time on arriving and on leaving. An infinite slope makes that stretch a step.
    float inSlope = 0.0f;
    float outSlope = 0.0f;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// An authored function of one number: cubic pieces through keys, which are kept in time order.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    /// The time of the last key; 0 for a curve without keys.
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    float WrapTime(float time) const;

    std::vector<CurveKey> _keys;
    CurveWrap _wrap = CurveWrap::Clamp;
};

}  // namespace switchback
