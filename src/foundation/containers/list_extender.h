#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/errors.h"

namespace switchback {
namespace ListExtender {

/// Any one item; the list stays as it is. Throws ArgumentOutOfRangeError when it is empty.
template <std::ranges::random_access_range TList>
std::ranges::range_value_t<TList> GetRandom(const TList& list) {
    if (std::ranges::empty(list)) {
        throw ArgumentOutOfRangeError("list: there is nothing to draw from.");
    }
    return std::ranges::begin(list)[Random::Range(0, static_cast<int>(std::ranges::size(list)))];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + Random::Range(0, count), list.begin() + (count - 1));
    }
}

/// Some items of a list that must outlive it. Every walk over it begins by shuffling that list in place.
template <class T>
class RandomSequence {
public:
    using Predicate = std::function<bool(const T&)>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const RandomSequence& sequence) : _sequence(&sequence), _left(sequence._count) {
            SkipRejected();
        }

        const T& operator*() const { return _sequence->_list.at(_position); }
        bool operator==(std::default_sentinel_t) const { return _left <= 0 || _position >= _sequence->_list.size(); }
        void operator++(int) { ++*this; }
        Iterator& operator++() {
            --_left;
            ++_position;
            SkipRejected();
            return *this;
        }

    private:
        void SkipRejected() {
            while (*this != std::default_sentinel && _sequence->_predicate && !_sequence->_predicate(**this)) {
                ++_position;
            }
        }

        const RandomSequence* _sequence;
        int _left;
        std::size_t _position = 0;
    };

    RandomSequence(std::vector<T>& list, int count, Predicate predicate)
        : _list(list), _count(count), _predicate(std::move(predicate)) {}

    Iterator begin() const {
        Shuffle(_list);
        return Iterator(*this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T>& _list;
    int _count;
    Predicate _predicate;
};

/// Up to `n` items, of those that satisfy `predicate` when there is one.
template <class T>
RandomSequence<T> GetRandom(std::vector<T>& list, int n, typename RandomSequence<T>::Predicate predicate = {}) {
    return {list, n, std::move(predicate)};
}

/// Shuffles the list and appends its first `n` items to `listBuffer`.
template <class T>
void GetRandom(std::vector<T>& list, std::vector<T>& listBuffer, int n) {
    for (const T& item : GetRandom(list, n)) {
        listBuffer.push_back(item);
    }
}

/// Shuffles the list and gives its first item that satisfies `predicate`, or else the default value and false.
template <class T, std::predicate<const T&> TPredicate>
bool TryGetRandom(std::vector<T>& list, TPredicate predicate, T& result) {
    Shuffle(list);
    const auto found = std::ranges::find_if(list, predicate);
    result = found != list.end() ? *found : T{};
    return found != list.end();
}

template <std::ranges::random_access_range TList>
std::ranges::range_value_t<TList> ElementAtOrDefault(const TList& list, int index) {
    if (index < 0 || index >= std::ranges::ssize(list)) {
        return {};
    }
    return std::ranges::begin(list)[index];
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// Given the same list twice, it empties it.
template <class T>
void ReplaceContentWith(std::vector<T>& list, const std::vector<T>& other) {
    list.clear();
    list.insert(list.end(), other.begin(), other.end());
}

template <class T>
void AddRange(std::vector<T>& list, const std::type_identity_t<T>& item, int count) {
    list.insert(list.end(), static_cast<std::size_t>(std::max(count, 0)), item);
}

/// For a list of `Ref`s or pointers, which compare by identity.
template <std::ranges::range TList>
    requires requires(std::ranges::range_value_t<TList> item) { *item; }
bool ContainsRef(const TList& list, const std::ranges::range_value_t<TList>& item) {
    return std::find(std::ranges::begin(list), std::ranges::end(list), item) != std::ranges::end(list);
}

/// A negative size empties the list and then throws ArgumentOutOfRangeError.
template <class T>
void Resize(std::vector<T>& list, int size, const std::type_identity_t<T>& defaultValue = {}) {
    list.resize(static_cast<std::size_t>(std::max(size, 0)), defaultValue);
    if (size < 0) {
        throw ArgumentOutOfRangeError("size: it cannot be negative.");
    }
}

/// Appends the item when it is a `T`.
template <class T>
bool TryAdd(std::vector<T>& list, const std::any& item) {
    const T* typed = std::any_cast<T>(&item);
    if (typed) {
        list.push_back(*typed);
    }
    return typed != nullptr;
}

}  // namespace ListExtender

namespace ArrayExtender {

using ListExtender::GetRandom;

}  // namespace ArrayExtender
}  // namespace switchback
