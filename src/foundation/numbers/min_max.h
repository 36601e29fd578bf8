#pragma once

#include <algorithm>
#include <limits>

namespace switchback {

class FieldVisitor;

template <class T>
class IMinMax {
public:
    virtual ~IMinMax() = default;

    virtual T Min() const = 0;
    virtual T Max() const = 0;
    virtual T GetRandom() const = 0;
};

/// A range to draw from, both ends included. With its upper end below its lower one it is the constant `Min`.
template <class T>
class MinMax final : public IMinMax<T> {
public:
    MinMax(T value = {}) : _min(value) {}
    MinMax(T min, T max) : _min(min), _max(max) {}

    void Fields(FieldVisitor& field);

    T Min() const override { return _min; }
    void SetMin(T min) { _min = min; }
    T Max() const override { return std::max(_min, _max); }
    void SetMax(T max) { _max = max; }

    T GetRandom() const override;

private:
    using Limits = std::numeric_limits<T>;

    T _min;
    T _max = Limits::has_infinity ? -Limits::infinity() : Limits::lowest();
};

using MinMaxFloat = MinMax<float>;
using MinMaxInt = MinMax<int>;

extern template class MinMax<float>;
extern template class MinMax<int>;

}  // namespace switchback
