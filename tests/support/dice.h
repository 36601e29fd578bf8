#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace switchback {

/// Seeded choices that leave the game's own random numbers alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _bits(seed) {}

    std::uint64_t Bits() { return _bits(); }
    /// Both ends included.
    int Between(int lowest, int highest) { return lowest + static_cast<int>(Bits() % (highest - lowest + 1)); }
    float Fraction() { return static_cast<float>(Between(0, 1000)) / 1000; }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class T>
    T OneOf(const std::vector<T>& choices) {
        return choices.at(Between(1, static_cast<int>(choices.size())) - 1);
    }

private:
    std::mt19937_64 _bits;
};

}  // namespace switchback
