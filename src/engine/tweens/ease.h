#pragma once

namespace switchback {

/// The shape of a tween's progress. An In ease starts gently, an Out ease ends gently, an InOut ease does both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    OutBack,
    OutBounce,
    OutElastic,
    Flash,
    InOutFlash,
};

/// An ease with its tuning.
class Easing {
public:
    Easing(Ease ease) : _ease(ease) {}  // NOLINT(google-explicit-constructor)

    /// Swings about the end value with a period in seconds. An amplitude below 1 acts as 1.
    static Easing OutElastic(float amplitude, float period);

    /// Runs to the end, back to the start and so on, `passes` times in all: an even number ends at the start.
    static Easing Flash(int passes);
    static Easing InOutFlash(int passes);

    /// The eased progress of a tween that lasts `duration` seconds; `progress` is clamped to 0..1.
    float Evaluate(float progress, float duration = 1.0f) const;

private:
    float Elastic(float t, float duration) const;

    Ease _ease;
    float _amplitude = 1.70158f;
    float _period = 0.0f;  ///< 0 stands for a share of the duration.
    int _passes = 1;
};

}  // namespace switchback
