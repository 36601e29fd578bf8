#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/errors.h"
#include "engine/scene/ref.h"

namespace switchback {

/// Walks the rows of a table as they stand at each step. A table has just one, which it hands out again and again.
template <class Item>
class DataTableEnumerator {
public:
    /// `itemOf` turns a row into what the enumeration yields.
    template <class Row, class ItemOf>
    DataTableEnumerator(const std::vector<Row>& rows, ItemOf itemOf)
        : _rowCount([&rows] { return static_cast<int>(rows.size()); }),
          _itemAt([&rows, itemOf](int index) -> Item { return itemOf(rows.at(static_cast<std::size_t>(index))); }) {}
    DataTableEnumerator(const DataTableEnumerator&) = delete;
    DataTableEnumerator& operator=(const DataTableEnumerator&) = delete;

    /// Idle: no row has been reached since the last `Reset` or `Dispose`.
    bool CanStart() const { return _index == -1; }
    bool TableChanged() const { return _tableChanged; }
    void SetTableChanged(bool tableChanged) { _tableChanged = tableChanged; }

    /// Readies the enumerator for a new enumeration; there cannot be two at once.
    DataTableEnumerator& Start() {
        if (!CanStart()) {
            throw InvalidOperationError("Enumerator is already running.");
        }
        _tableChanged = false;
        return *this;
    }

    bool MoveNext() {
        if (_tableChanged) {
            throw InvalidOperationError("DataTable changed during enumeration.");
        }
        if (_index + 1 >= _rowCount()) {
            return false;
        }
        ++_index;
        return true;
    }

    Item Current() const { return _itemAt(_index); }
    void Reset() { _index = -1; }
    void Dispose() { Reset(); }

private:
    std::function<int()> _rowCount;
    std::function<Item(int)> _itemAt;
    int _index = -1;
    bool _tableChanged = false;
};

/// Yields the rows' assets.
template <class TData>
using DataTableKeyEnumerator = DataTableEnumerator<Ref<TData>>;

/// The read-only list that every table is. It works in a range-based for loop.
template <class Item>
class IDataList {
public:
    /// Disposes of the enumerator however the loop is left.
    class Iterator {
    public:
        explicit Iterator(DataTableEnumerator<Item>& enumerator)
            : _enumerator(enumerator), _hasItem(enumerator.MoveNext()) {}
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { _enumerator.Dispose(); }

        Item operator*() const { return _enumerator.Current(); }
        void operator++() { _hasItem = _enumerator.MoveNext(); }
        bool operator==(std::default_sentinel_t) const { return !_hasItem; }

    private:
        DataTableEnumerator<Item>& _enumerator;
        bool _hasItem;
    };

    virtual ~IDataList() = default;

    virtual int Count() const = 0;
    virtual Item operator[](int index) const = 0;
    virtual DataTableEnumerator<Item>& GetEnumerator() const = 0;

    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }
};

}  // namespace switchback
