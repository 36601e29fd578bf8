/*
 * Builds tuples by inheritance: each size from three up derives from the one an item shorter and
 * adds one field, so a longer tuple can be passed where a reference to a shorter one is wanted.
 * Copying it into a shorter one drops the extra items. The empty tuple serves as the factory.
 */
#pragma once

#include <utility>

namespace switchback {

/// Two to five named items. A longer tuple is also a tuple of its leading items.
template <class... TItems>
struct Tuple;

template <class T1, class T2>
struct Tuple<T1, T2> {
    Tuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    T1 Item1;
    T2 Item2;
};

template <class T1, class T2, class T3>
struct Tuple<T1, T2, T3> : Tuple<T1, T2> {
    Tuple(T1 item1, T2 item2, T3 item3) : Tuple<T1, T2>(std::move(item1), std::move(item2)), Item3(std::move(item3)) {}

    T3 Item3;
};

template <class T1, class T2, class T3, class T4>
struct Tuple<T1, T2, T3, T4> : Tuple<T1, T2, T3> {
    Tuple(T1 item1, T2 item2, T3 item3, T4 item4)
        : Tuple<T1, T2, T3>(std::move(item1), std::move(item2), std::move(item3)), Item4(std::move(item4)) {}

    T4 Item4;
};

template <class T1, class T2, class T3, class T4, class T5>
struct Tuple<T1, T2, T3, T4, T5> : Tuple<T1, T2, T3, T4> {
    Tuple(T1 item1, T2 item2, T3 item3, T4 item4, T5 item5)
        : Tuple<T1, T2, T3, T4>(std::move(item1), std::move(item2), std::move(item3), std::move(item4)),
          Item5(std::move(item5)) {}

    T5 Item5;
};

/// `Tuple<>::Create(1, "one")` works out the item types.
template <>
struct Tuple<> {
    // Types are deduced by value, so references fall away and a literal decays: `Create(1, "one")`
    // gives `Tuple<int, const char*>`.
    template <class... TItems>
    static Tuple<TItems...> Create(TItems... items) {
        return {std::move(items)...};
    }
};

}  // namespace switchback
