/*
 * Merges the registered profiles into one set of camera values, property by property. Each update
 * walks the queue from its last entry to its first and feeds every profile to one running mean per
 * property. The means then replace the stored values, or leave them alone where nothing carried
 * weight. The target position is chosen from a single profile instead, and is forgotten at the
 * start of each update.
 */
#include "presentation/camera/camera_blend.h"

#include <functional>

namespace switchback {
namespace {

/// The weighted mean of one property. Offers come from the highest priority down.
template <class T>
class WeightedMean {
public:
    /// `reduce` brings a value into the form in which it is averaged. One of infinite weight is taken as it is.
    template <class Reduce = std::identity>
    void Add(int priority, float weight, const std::optional<T>& value, Reduce reduce = {}) {
        if (!value || _outright) {
            return;
        }
        // Set by the first offer of this property, even one of weight 0, so different properties
        // can have different leading priorities.
        _firstPriority = _firstPriority.value_or(priority);
        if (priority < *_firstPriority) {
            // Lower priorities share what is left below 1. After a leading pitch of 30 at weight
            // 0.6, a lower 50 at weight 1 is cut to 0.4, giving 38. The cut also makes an infinite
            // weight finite, so only the leading priority can be taken outright.
            weight = _totalWeight >= 1 ? 0 : std::min(weight, 1 - _totalWeight);
        }
        if (weight == Infinity) {
            _outright = value;
        } else {
            _sum += reduce(*value) * weight;
            _totalWeight += weight;
        }
    }

    // Dividing by the total lets leading weights add up to more or less than 1: a lone offer at
    // 0.5 still counts in full.
    T Or(T previous) const { return _outright.value_or(_totalWeight != 0 ? _sum / _totalWeight : previous); }

private:
    std::optional<int> _firstPriority;
    std::optional<T> _outright;
    T _sum{};
    float _totalWeight = 0;
};

/// In -180..180.
float Signed(float angle) {
    // Without this, yaws of 350 and 10 would average to 180 instead of 0. The remainder keeps its
    // sign, so 350 becomes -10 and -190 becomes 170.
    const float reduced = std::fmod(angle, 360.0f);
    return std::abs(reduced) > 180 ? reduced - std::copysign(360.0f, reduced) : reduced;
}

}  // namespace

void CameraBlend::Update(const CameraProfiles& profiles) {
    WeightedMean<float> yaws;
    WeightedMean<float> pitches;
    WeightedMean<float> fovs;
    WeightedMean<float> distances;
    WeightedMean<float> curvatures;
    WeightedMean<Vector3> offsets;
    int targetPriority = 0;
    // Below zero, so that a profile of weight 0 can still supply the target.
    float targetWeight = -1;
    targetPosition.reset();

    for (int i = profiles.Count() - 1; i >= 0; --i) {
        const ICameraProfile& profile = *profiles[i];
        const int priority = profile.Priority();
        const float weight = profile.Weight();
        yaws.Add(priority, weight, profile.Yaw(), Signed);
        pitches.Add(priority, weight, profile.Pitch());
        fovs.Add(priority, weight, profile.FOV());
        distances.Add(priority, weight, profile.Distance());
        curvatures.Add(priority, weight, profile.Curvature());
        offsets.Add(priority, weight, profile.Offset());

        // Once a target is found, only a heavier profile of the same priority can replace it; on
        // equal weights the one met first stays.
        const bool mayTakeTarget = (!targetPosition || priority == targetPriority) && weight > targetWeight;
        if (const std::optional<Vector3> offered = mayTakeTarget ? profile.TargetPosition() : std::nullopt) {
            targetPosition = offered;
            targetPriority = priority;
            targetWeight = weight;
        }
    }

    yaw = yaws.Or(yaw);
    pitch = pitches.Or(pitch);
    fov = fovs.Or(fov);
    distance = distances.Or(distance);
    curvature = curvatures.Or(curvature);
    offset = offsets.Or(offset);
}

}  // namespace switchback
