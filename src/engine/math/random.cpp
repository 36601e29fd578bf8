/*
 * Turns the raw bits of two Mersenne Twisters, both seeded from the device, into floats, integers,
 * directions and rotations. The series is a template argument, which picks the generator that
 * PerEngine hands out; the public functions are thin calls that fix it. Points and rotations go
 * through Random::Range and so advance the game's series, by a number of draws that varies.
 */
#include "engine/math/random.h"

#include <random>

#include "engine/device/device.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

// The standard fixes this generator's output but not its distributions', so those are written out here.
struct Generator {
    std::mt19937_64 bits{CurrentDevice().randomSeed};
};

// From the same device seed, mixed with a constant of its own, so that the two series never run in step.
std::mt19937_64 LooksBits() {
    constexpr std::uint32_t Salt = 0x6c6f6f6b;
    const std::uint64_t seed = CurrentDevice().randomSeed;
    std::seed_seq mixed{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), Salt};
    return std::mt19937_64(mixed);
}

struct LooksGenerator {
    std::mt19937_64 bits = LooksBits();
};

template <class Series>
std::uint64_t NextBits() {
    return PerEngine<Series>().bits();
}

template <class Series>
float ValueOf() {
    // A float holds 24-bit integers exactly, and dividing by the largest of them lets 1 come up.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(NextBits<Series>() & Steps) / static_cast<float>(Steps);
}

template <class Series>
float RangeOf(float from, float to) {
    // Rounding could carry the sum past an end.
    return std::clamp(from + (to - from) * ValueOf<Series>(), std::min(from, to), std::max(from, to));
}

template <class Series>
int RangeOf(int from, int to) {
    // Widened, as the difference of two ints may overflow. From 5 to 2 the span is -3, so steps 0
    // to 2 give 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) {
        return from;
    }
    const auto step = static_cast<std::int64_t>(NextBits<Series>() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + step : from - step);
}

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    // Throwing away the points of the cube that lie outside the ball keeps the spread even.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = Random::Range(-1.0f, 1.0f);
        }
    } while (LengthSquared(point) > 1.0f);
    return point;
}

template <class Vector>
Vector OnUnitBall() {
    Vector point;
    // Normalized gives zero for a point too near the centre, which calls for another draw.
    while (point == Vector()) {
        point = Normalized(InsideUnitBall<Vector>());
    }
    return point;
}

}  // namespace

float Random::Value() {
    return ValueOf<Generator>();
}

float Random::Range(float from, float to) {
    return RangeOf<Generator>(from, to);
}

int Random::Range(int from, int to) {
    return RangeOf<Generator>(from, to);
}

float Random::Looks::Value() {
    return ValueOf<LooksGenerator>();
}

float Random::Looks::Range(float from, float to) {
    return RangeOf<LooksGenerator>(from, to);
}

int Random::Looks::Range(int from, int to) {
    return RangeOf<LooksGenerator>(from, to);
}

Vector2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vector2>();
}

Vector3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vector3>();
}

Vector3 Random::OnUnitSphere() {
    return OnUnitBall<Vector3>();
}

Quaternion Random::Rotation() {
    // An even spread over the unit sphere in four dimensions is an even spread of rotations.
    const Vector4 point = OnUnitBall<Vector4>();
    return {point.w, point.x, point.y, point.z};
}

}  // namespace switchback
