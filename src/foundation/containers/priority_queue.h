#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/errors.h"

namespace switchback {
namespace detail {

template <class T>
constexpr int ThreeWay(T a, T b) {
    return a < b ? -1 : static_cast<int>(b < a);
}

/// A number that no other object has, not even a copy, and that grows with the order of making.
class SerialNumber {
public:
    SerialNumber();
    SerialNumber(const SerialNumber& /*other*/) : SerialNumber() {}
    SerialNumber& operator=(const SerialNumber& /*other*/) { return *this; }

    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value;
};

}  // namespace detail

/// Base of queue items that are held by reference. Two different ones never compare equal: of one priority, the one
/// made later is the higher.
template <class T>
class IPriorityQueueItemClass {
public:
    virtual ~IPriorityQueueItemClass() = default;

    /// Must not change while the item is queued.
    virtual int Priority() const = 0;

    int CompareTo(const IPriorityQueueItemClass* other) const {
        if (!other) {
            return 1;
        }
        return detail::ThreeWay(std::pair(Priority(), _serial.Value()),
                                std::pair(other->Priority(), other->_serial.Value()));
    }

private:
    detail::SerialNumber _serial;
};

/// Base of queue items that are held by value. `T` derives from it and has `int Priority() const`.
template <class T>
struct IPriorityQueueItemStruct {
    int CompareTo(const T& other) const {
        return detail::ThreeWay(static_cast<const T&>(*this).Priority(), other.Priority());
    }

    bool operator==(const IPriorityQueueItemStruct&) const = default;
};

/// A short list that stays sorted from the lowest item to the highest; equal items keep the order of adding. `T` is
/// a value with `CompareTo`, or any kind of pointer to an `IPriorityQueueItemClass`.
template <class T>
class PriorityQueue {
public:
    /// Throws InvalidOperationError at its next step once the queue has changed.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const PriorityQueue& queue) : _queue(&queue), _version(queue._version) {}

        const T& operator*() const { return (*_queue)[_index]; }
        bool operator==(std::default_sentinel_t) const { return _index >= _queue->Count(); }
        void operator++(int) { ++*this; }
        Iterator& operator++() {
            if (_version != _queue->_version) {
                throw InvalidOperationError("The queue was changed while it was being walked.");
            }
            ++_index;
            return *this;
        }

    private:
        const PriorityQueue* _queue;
        std::uint64_t _version;
        int _index = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const { return static_cast<int>(_data.size()); }
    bool IsReadOnly() const { return false; }

    /// These throw ArgumentOutOfRangeError when there is no such item.
    const T& operator[](int index) const { return _data[Checked(index)]; }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    /// Whether some item compares equal to this one.
    bool Contains(const T& item) const { return std::binary_search(_data.begin(), _data.end(), item, IsLower); }

    void Add(T item) {
        const auto place = std::upper_bound(_data.begin(), _data.end(), item, IsLower);
        _data.insert(place, std::move(item));
        ++_version;
    }

    /// Removes the first item that is `==` to this one.
    bool Remove(const T& item) {
        const auto found = std::find(_data.begin(), _data.end(), item);
        if (found == _data.end()) {
            return false;
        }
        RemoveAt(static_cast<int>(found - _data.begin()));
        return true;
    }

    void RemoveAt(int index) {
        _data.erase(_data.begin() + Checked(index));
        ++_version;
    }

    void Clear() {
        _data.clear();
        ++_version;
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) {
            throw ArgumentOutOfRangeError("arrayIndex: the items do not fit there.");
        }
        std::copy(_data.begin(), _data.end(), array.begin() + arrayIndex);
    }

private:
    static bool IsLower(const T& a, const T& b) {
        if constexpr (requires { a.CompareTo(b); }) {
            return a.CompareTo(b) < 0;
        } else {
            return a->CompareTo(&*b) < 0;
        }
    }

    int Checked(int index) const {
        if (index < 0 || index >= Count()) {
            throw ArgumentOutOfRangeError("index: the queue has no such item.");
        }
        return index;
    }

    std::vector<T> _data;
    std::uint64_t _version = 0;
};

}  // namespace switchback
