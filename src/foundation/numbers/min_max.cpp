/*
 * Saves a range and draws from it, with the template built for float and int alone.
 */
#include "foundation/numbers/min_max.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace switchback {

template <class T>
void MinMax<T>::Fields(FieldVisitor& field) {
    field("_min", _min);
    field("_max", _max);
}

template <class T>
T MinMax<T>::GetRandom() const {
    // Written as a negation so that a NaN bound also gives the minimum.
    if (!(_min < _max)) {
        return _min;
    }
    if constexpr (std::integral<T>) {
        // The whole-number draw leaves out its upper end: 1 to 6 is asked for as 1 to 7.
        return Random::Range(_min, CheckedAdd(_max, 1));
    } else {
        return Random::Range(_min, _max);
    }
}

template class MinMax<float>;
template class MinMax<int>;

}  // namespace switchback
